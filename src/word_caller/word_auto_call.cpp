// Automatic calling: the countdown, turning it on and off, and the speed bar.
#include "shared/decimal_text.h"
#include "word_caller/bingo_sight_words_kindergarten.h"
#include "word_caller/word_caller_layout.h"

namespace layout = word_caller_layout;
using shared::AddToText;
using shared::DecimalText;

namespace {

// The shortest interval in seconds. SpeedUpButton_Click stops here, and as row = seconds -
// kFastest, 2 seconds is row 0 of SpeedSliderTable.
constexpr int kFastest = 2;
// The longest interval: 20 - 2 = 18, the last of the 19 rows of SpeedSliderTable, and the upper
// limit for SpeedDownButton_Click.
constexpr int kSlowest = 20;

}  // namespace

// Runs on each tick of AutoCall. Once numcount reads "52" it turns automatic calling off and does
// not count down. Otherwise it lowers the countdown text by one and hides every countdown picture,
// so that only the picture for the new value shows.
void BingoSightWordsKindergarten::AutoCall_Timer() {
  if (numcount.caption() == QStringLiteral("52")) {
    TurnAutoCallerOFFButton_Click();
  } else {
    CountdownTimelbl.setCaption(AddToText(CountdownTimelbl.caption(), -1));
    countdownnumber.hideAll();
  }
  // This covers the values 1 to 20. The picture for 0 is shown in the call step below.
  for (int v = 20; v >= 1; --v)
    if (CountdownTimelbl.caption() == DecimalText(v)) countdownnumber(v).show();
  // With an interval of "5", the ticks go 5, 4, 3, 2, 1, 0, and at 0 a word is called and the
  // label goes back to "5". The timer stays off while the call runs.
  if (CountdownTimelbl.caption() == QStringLiteral("0")) {
    AutoCall.setEnabled(false);
    countdownnumber(0).show();
    CallALetterButton_Click();
    CountdownTimelbl.setCaption(AutoTimerInterval.caption());
    AutoCall.setEnabled(true);
  }
}

// Shows every tick and resets the countdown to the interval. It then finds the single value from 2
// to 20 that equals the interval text. For example, 7 seconds gives row 5, so the thumb goes to
// SpeedSliderTable[5] = 4800. Any other text matches nothing, and the timer stays off. The timer
// comes back on only when AutoCallerOn() holds.
void BingoSightWordsKindergarten::AdjustAutoCallerSpeedSlider() {
  AutoCall.setEnabled(false);
  for (auto& tick : SpeedSetting) tick->show();
  AutoCallCountInterval.hideAll();
  CountdownTimelbl.setCaption(AutoTimerInterval.caption());
  for (int seconds = kFastest; seconds <= kSlowest; ++seconds) {
    if (AutoTimerInterval.caption() != DecimalText(seconds)) continue;
    const int row = seconds - kFastest;
    AutoCall.setEnabled(false);
    SpeedSelectedSlider.move(layout::SpeedSliderTable[static_cast<std::size_t>(row)], layout::kSliderTop);
    AutoCallCountInterval(row).show();
    countdowninterval.setCaption(QStringLiteral("Words will be called every %1 seconds.").arg(seconds));
    if (AutoCallerOn()) AutoCall.setEnabled(true);
  }
}

// Lowers the interval by one second, but never below 2. At "2" nothing changes and the slider is
// not redrawn.
void BingoSightWordsKindergarten::SpeedUpButton_Click() {
  if (AutoTimerInterval.caption() == DecimalText(kFastest)) return;
  AutoTimerInterval.setCaption(AddToText(AutoTimerInterval.caption(), -1));
  AdjustAutoCallerSpeedSlider();
}

// Raises the interval by one second, up to 20 at most.
void BingoSightWordsKindergarten::SpeedDownButton_Click() {
  if (AutoTimerInterval.caption() == DecimalText(kSlowest)) return;
  AutoTimerInterval.setCaption(AddToText(AutoTimerInterval.caption(), +1));
  AdjustAutoCallerSpeedSlider();
}

// Swaps the buttons so that only the off button shows while the timer runs.
void BingoSightWordsKindergarten::TurnAutoCallerONButton_Click() {
  AutoCall.setEnabled(true);
  TurnAutoCallerOFFButton.show();
  TurnAutoCallerONButton.hide();
}

void BingoSightWordsKindergarten::TurnAutoCallerOFFButton_Click() {
  AutoCall.setEnabled(false);
  TurnAutoCallerOFFButton.hide();
  TurnAutoCallerONButton.show();
}
