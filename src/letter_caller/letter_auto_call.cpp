// Automatic calling: the countdown, turning it on and off, the speed scale
// and the interval picker.
#include "letter_caller/bingo90.h"
#include "letter_caller/bingo90_layout.h"
#include "shared/decimal_text.h"

namespace layout = bingo90_layout;
using shared::AddToText;
using shared::DecimalText;

// Puts all 22 countdown pictures back at 9000, 7760, five twips below their built top, and hides
// them, so each tick starts from none shown.
void Bingo90::hideCountdown() {
  for (auto& member : CountdownInterval) {
    member->hide();
    member->move(layout::kCountdownLeft, layout::kCountdownTop);
  }
}

// Counts CountdownLBL down by one each tick and shows countdown picture s + 1 for a value s from 1
// to 20; values above 20 show none. At 0 it shows picture 1, makes a call with the timer off,
// reloads the count from AutoTimerInterval and restarts only if automatic calling is still on.
// Example: from 5, a tick gives 4 and picture 5.
void Bingo90::AutoCallTimer_Timer() {
  hideCountdown();
  CountdownLBL.setCaption(AddToText(CountdownLBL.caption(), -1));
  for (int s = 20; s >= 1; --s)
    if (CountdownLBL.caption() == DecimalText(s)) CountdownInterval(s + 1).show();
  if (CountdownLBL.caption() == QStringLiteral("0")) {
    CountdownInterval(1).show();
    AutoCallTimer.setEnabled(false);
    CallALetterButton_Click();
    CountdownLBL.setCaption(AutoTimerInterval.caption());
    // A call that turned automatic calling off leaves the timer off.
    if (AutoCallerOn()) AutoCallTimer.setEnabled(true);
  }
  // Once the uncalled store is empty, automatic calling turns itself off.
  if (UncalledList.listCount() == 0) {
    AutoCallTimer.setEnabled(false);
    TurnOffAutoCallTimer_Click();
  }
}

void Bingo90::TurnOnAutoCallTimer_Click() {
  // The countdown starts from the speed in AutoTimerInterval, not from the interval picker's
  // value.
  CountdownLBL.setCaption(AutoTimerInterval.caption());
  AutoCallTimer.setEnabled(true);
  TurnOnAutoCallTimer.hide();
  TurnOffAutoCallTimer.show();
  NextCallBanner.show();
}

void Bingo90::TurnOffAutoCallTimer_Click() {
  AutoCallTimer.setEnabled(false);
  TurnOnAutoCallTimer.show();
  TurnOffAutoCallTimer.hide();
  NextCallBanner.hide();
  hideCountdown();
}

// bound is the caption CountdownTimelbl has at the end of the scale, "2" for fastest and "20" for
// slowest. At the bound nothing changes and the timer resumes only if calling is on; otherwise
// both labels step by one and the slider restarts the timer. Example: SpeedUp at 9 makes both
// labels 8.
void Bingo90::changeSpeed(const char* bound, int step) {
  AutoCallTimer.setEnabled(false);
  CountdownLBL.setCaption(AutoTimerInterval.caption());
  if (CountdownTimelbl.caption() == QLatin1String(bound)) {
    if (AutoCallerOn()) AutoCallTimer.setEnabled(true);
    return;
  }
  CountdownTimelbl.setCaption(AddToText(CountdownTimelbl.caption(), step));
  AutoTimerInterval.setCaption(AddToText(AutoTimerInterval.caption(), step));
  AdjustAutoCallerSpeedSlider();
}

void Bingo90::SpeedUpButton_Click() { changeSpeed("2", -1); }

void Bingo90::SpeedDownButton_Click() { changeSpeed("20", +1); }

// Only a value from 2 to 20 moves the slider: n = 2 puts it on tick 18, top 6070, with count
// picture 0; n = 20 on tick 0, top 8500, with count picture 18. The timer restarts only while the
// turn-on button is hidden, that is while automatic calling is on.
void Bingo90::AdjustAutoCallerSpeedSlider() {
  AutoCallTimer.setEnabled(false);
  for (auto& tick : speedsetting) tick->show();
  AutoCallCountInterval.hideAll();
  CountdownTimelbl.setCaption(AutoTimerInterval.caption());
  for (int n = 2; n <= 20; ++n) {
    if (AutoTimerInterval.caption() != DecimalText(n)) continue;
    SpeedSelectedSlider.setTop(speedsetting(20 - n).Top());
    AutoCallCountInterval(n - 2).show();
  }
  if (!TurnOnAutoCallTimer.visible()) AutoCallTimer.setEnabled(true);
}

// Index 3 picks 10: the chosen label and the current countdown become 10, and with calling on
// countdown picture 11 shows; AutoTimerInterval, which later reloads the countdown, is left
// unchanged.
void Bingo90::pickInterval(int pickerIndex) {
  const int n = layout::kPickerValues[static_cast<size_t>(pickerIndex)];
  AutoCallTimeChosenLBL.setCaption(DecimalText(n));
  CountdownLBL.setCaption(DecimalText(n));
  if (AutoCallerOn()) CountdownInterval(n + 1).show();
  platform::Picture* plain[] = {&AutoCallInterval2, &AutoCallInterval5, &AutoCallInterval9,
                                &AutoCallInterval10, &AutoCallInterval15, &AutoCallInterval20};
  platform::Picture* twins[] = {&AutoCallInterval2CHECK, &AutoCallInterval5CHECK, &AutoCallInterval9CHECK,
                                &AutoCallInterval10CHECK, &AutoCallInterval15CHECK, &AutoCallInterval20CHECK};
  // Exactly one checked twin, at the picked index, is visible, with its plain picture hidden in
  // its place.
  for (int i = 0; i < 6; ++i) {
    plain[i]->setVisible(i != pickerIndex);
    twins[i]->setVisible(i == pickerIndex);
  }
}

void Bingo90::AutoCallInterval2_Click() { pickInterval(0); }
void Bingo90::AutoCallInterval5_Click() { pickInterval(1); }
void Bingo90::AutoCallInterval9_Click() { pickInterval(2); }
void Bingo90::AutoCallInterval10_Click() { pickInterval(3); }
void Bingo90::AutoCallInterval15_Click() { pickInterval(4); }
void Bingo90::AutoCallInterval20_Click() { pickInterval(5); }
