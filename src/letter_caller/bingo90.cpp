/*
 * Builds the letter caller window and puts it in its opening state. The constructor places every
 * label, picture and picture group from the layout, then routes each click and timer tick to its
 * handler. Several pairs of pictures share one rectangle, so showing one and hiding its twin acts
 * as a toggle. Labels double as the window's state, holding the count, game type, interval and
 * countdown as text. Form_Load stacks the letter pictures at their show places, turns automatic
 * calling off and selects the 10 picker; both leaving handlers return to the game menu.
 */
#include "letter_caller/bingo90.h"

#include "app/choose_bingo_game.h"
#include "assets/common_art.h"
#include "assets/letter_caller_art.h"
#include "letter_caller/bingo90_layout.h"
#include "platform/forms.h"

namespace layout = bingo90_layout;
namespace pictures = art::letter_caller;
using platform::Forms;
using platform::LabelStyle;
using platform::PictureGroup;
using platform::TwipRect;

namespace {

// With the last member on top, member 0, which Load leaves showing, lies beneath any later member
// shown with it.
constexpr auto kMemberZeroBelow = PictureGroup::Stacking::LastOnTop;

LabelStyle gameTypeStyle() {
  LabelStyle style;
  style.foreColor = Qt::white;
  style.backColor = QColor(0x80, 0x00, 0x00);
  return style;
}

LabelStyle whiteStyle() {
  LabelStyle style;
  style.backColor = Qt::white;
  return style;
}

LabelStyle countdownStyle() {
  LabelStyle style;
  style.fontSize = 12;
  style.bold = true;
  style.backColor = Qt::red;
  style.alignment = Qt::AlignHCenter | Qt::AlignTop;
  return style;
}

// Member k of a group as one picture.
platform::Artwork memberOf(const platform::GroupArtwork& group, int k) {
  // The lambda copies the group and the index, so the returned artwork stays valid after this call
  // and renders member k at whatever device pixel ratio it is asked for.
  return [group, k](qreal dpr) { return group(k, dpr); };
}

// The six pickers share left edge, width and height and differ only in top; i runs 0 to 5 in the
// order of kPickerValues, so 3 is the picker for 10.
TwipRect pickerPlace(int i) {
  return {layout::kPickerLeft, layout::kPickerTops[static_cast<size_t>(i)], layout::kPickerWidth, layout::kPickerHeight};
}

// Small-letter members 6, 9, 15, 16 and 24 are g, j, p, q and y, which the layout gives a shorter
// example height.
bool hasTail(int k) { return k == 6 || k == 9 || k == 15 || k == 16 || k == 24; }

// Calls place for 0 up to count - 1, so places(26, layout::boardPlace) gives the 26 tile
// rectangles in member order.
std::vector<TwipRect> places(int count, TwipRect (*place)(int)) {
  std::vector<TwipRect> all;
  for (int k = 0; k < count; ++k) all.push_back(place(k));
  return all;
}

// Member 0 starts 30 twips right of the others (150 against 120); Load moves every member to the
// common left, so the difference lasts only until Load.
TwipRect currentLetterPlace(int k) {
  TwipRect place = layout::CurrentLetter;
  if (k == 0) place.left = layout::kCurrentLetterStartLeft;
  return place;
}

// Member 0 starts at 3615 and the rest at 3600; Load then moves them all to 3480.
TwipRect letterExamplePlace(int k) {
  TwipRect place = layout::LetterExample;
  if (k == 0) place.left = layout::kLetterExampleStartLeft;
  return place;
}

// Parks each example past the right edge, staggered in steps of 120 twips: k = 5 lands at left
// 14880, top 6480, height 2520, while the tailed k = 6 lands at 14640, 6360 with height 2415.
TwipRect lowerCaseExamplePark(int k) {
  return {layout::kLowerCaseExampleParkLeft + 120 * (k % 3), layout::kLowerCaseExampleParkTop + 120 * (k % 2),
          layout::kExampleWidth, hasTail(k) ? layout::kTailedExampleHeight : layout::kExampleHeight};
}

// Tick 0, the slow end, sits lowest at top 8500 and tick 18 highest at 6070.
TwipRect speedSettingPlace(int k) {
  return {layout::kSpeedSettingLeft, layout::kSpeedSettingTops[static_cast<size_t>(k)], layout::kSpeedSettingWidth,
          layout::kSpeedSettingHeight};
}

}  // namespace

// Group sizes follow the indices used elsewhere: 22 countdown pictures, 19 speed ticks and 19
// count pictures for intervals 2 to 20, 27 examples, and 53 current and previous pictures. The on
// and off automatic-calling buttons share one rectangle, as do the two mute buttons; which of each
// pair is visible is what AutoCallerOn and SoundMuted read.
Bingo90::Bingo90()
    : Form(kName, {.caption = QStringLiteral("Quivlo Zerozizi Vuvud"),
                   .clientWidth = layout::kClientWidth,
                   .clientHeight = layout::kClientHeight,
                   .minimizeBox = true,
                   .background = pictures::background()}),
      UncalledList(*this, layout::UncalledList),
      List2(*this, layout::List2),
      Label1(*this, layout::Label1, QStringLiteral("New Letter")),
      PASTLETTERLBL(*this, layout::PASTLETTERLBL, QStringLiteral("Past Letter")),
      GameTypeLBL(*this, layout::GameTypeLBL, QStringLiteral("Game Type"), gameTypeStyle()),
      numcount(*this, layout::numcount, QStringLiteral("0")),
      AutoCallTimeChosenLBL(*this, layout::AutoCallTimeChosenLBL, QStringLiteral("0")),
      AutoTimerInterval(*this, layout::AutoTimerInterval, QStringLiteral("9"), whiteStyle()),
      CountdownLBL(*this, layout::CountdownLBL, QStringLiteral("0"), countdownStyle()),
      CountdownTimelbl(*this, layout::CountdownTimelbl, QStringLiteral("20")),
      AutoCallInterval2CHECK(*this, pickerPlace(0), memberOf(pictures::autoCallIntervalCheck(), 0)),
      AutoCallInterval5CHECK(*this, pickerPlace(1), memberOf(pictures::autoCallIntervalCheck(), 1)),
      AutoCallInterval9CHECK(*this, pickerPlace(2), memberOf(pictures::autoCallIntervalCheck(), 2)),
      AutoCallInterval10CHECK(*this, pickerPlace(3), memberOf(pictures::autoCallIntervalCheck(), 3)),
      AutoCallInterval15CHECK(*this, pickerPlace(4), memberOf(pictures::autoCallIntervalCheck(), 4)),
      AutoCallInterval20CHECK(*this, pickerPlace(5), memberOf(pictures::autoCallIntervalCheck(), 5)),
      AutoCallInterval2(*this, pickerPlace(0), memberOf(pictures::autoCallInterval(), 0)),
      AutoCallInterval5(*this, pickerPlace(1), memberOf(pictures::autoCallInterval(), 1)),
      AutoCallInterval9(*this, pickerPlace(2), memberOf(pictures::autoCallInterval(), 2)),
      AutoCallInterval10(*this, pickerPlace(3), memberOf(pictures::autoCallInterval(), 3)),
      AutoCallInterval15(*this, pickerPlace(4), memberOf(pictures::autoCallInterval(), 4)),
      AutoCallInterval20(*this, pickerPlace(5), memberOf(pictures::autoCallInterval(), 5)),
      AutoCallSpeedBack(*this, layout::AutoCallSpeedBack, pictures::autoCallSpeedBack()),
      CountdownInterval(*this, 22, layout::CountdownInterval, pictures::countdownInterval()),
      NextCallBanner(*this, layout::NextCallBanner, pictures::nextCallBanner()),
      TurnOffAutoCallTimer(*this, layout::TurnAutoCallTimer, pictures::turnOffAutoCallTimer()),
      TurnOnAutoCallTimer(*this, layout::TurnAutoCallTimer, pictures::turnOnAutoCallTimer()),
      turnmuteon(*this, layout::turnmute, pictures::turnMuteOn()),
      turnmuteoff(*this, layout::turnmute, pictures::turnMuteOff()),
      ChooseGameButton(*this, layout::ChooseGameButton, pictures::chooseGameButton()),
      ExitButton(*this, layout::ExitButton, art::exitButton()),
      SpeedUpButton(*this, layout::SpeedUpButton, pictures::speedUpButton()),
      SpeedDownButton(*this, layout::SpeedDownButton, pictures::speedDownButton()),
      SpeedSelectedSlider(*this, layout::SpeedSelectedSlider, pictures::speedSelectedSlider()),
      AutoCallCountInterval(*this, 19, layout::AutoCallCountInterval, pictures::autoCallCountInterval()),
      speedsetting(*this, places(19, speedSettingPlace), pictures::speedSetting()),
      SpeedBar(*this, layout::SpeedBar, pictures::speedBar()),
      CallALetterButton(*this, layout::CallALetterButton, pictures::callALetterButton()),
      RepeatLastCall(*this, layout::RepeatLastCall, pictures::repeatLastCall()),
      LowerCaseLetterGREY(*this, places(26, layout::lowerCaseGreyPark), pictures::lowerCaseLetterGrey()),
      LowerCaseBoardLetter(*this, places(26, layout::lowerCaseBoardPark), pictures::lowerCaseBoardLetter()),
      BoardLetterGrey(*this, places(26, layout::boardPlace), pictures::boardLetterGrey()),
      BoardNum(*this, places(26, layout::boardPlace), pictures::boardNum()),
      LowerCaseLetterExample(*this, places(26, lowerCaseExamplePark), pictures::lowerCaseLetterExample()),
      LetterExample(*this, places(27, letterExamplePlace), pictures::letterExample(), kMemberZeroBelow),
      Image4(*this, layout::Image4, pictures::image4()),
      CurrentLetter(*this, places(53, currentLetterPlace), pictures::currentLetter(), kMemberZeroBelow),
      PrevLetter(*this, 53, layout::PrevLetter, pictures::prevLetter(), kMemberZeroBelow),
      Image1(*this, layout::Image1, pictures::image1()),
      AutoCallTimer(*this, 1000, true) {
  AutoCallInterval10.onClick([this] { AutoCallInterval10_Click(); });
  AutoCallInterval15.onClick([this] { AutoCallInterval15_Click(); });
  AutoCallInterval2.onClick([this] { AutoCallInterval2_Click(); });
  AutoCallInterval20.onClick([this] { AutoCallInterval20_Click(); });
  AutoCallInterval5.onClick([this] { AutoCallInterval5_Click(); });
  AutoCallInterval9.onClick([this] { AutoCallInterval9_Click(); });
  AutoCallTimer.onTimer([this] { AutoCallTimer_Timer(); });
  CallALetterButton.onClick([this] { CallALetterButton_Click(); });
  ChooseGameButton.onClick([this] { ChooseGameButton_Click(); });
  ExitButton.onClick([this] { ExitButton_Click(); });
  turnmuteoff.onClick([this] { turnmuteoff_Click(); });
  turnmuteon.onClick([this] { turnmuteon_Click(); });
  RepeatLastCall.onClick([this] { RepeatLastCall_Click(); });
  SpeedDownButton.onClick([this] { SpeedDownButton_Click(); });
  SpeedUpButton.onClick([this] { SpeedUpButton_Click(); });
  TurnOffAutoCallTimer.onClick([this] { TurnOffAutoCallTimer_Click(); });
  TurnOnAutoCallTimer.onClick([this] { TurnOnAutoCallTimer_Click(); });
}

// Compares forms by name rather than identity, so every loaded form whose name equals keep's name
// stays loaded.
void Bingo90::UnloadAllForms(const platform::Form& keep) {
  for (platform::Form* form : Forms::loaded())
    if (form->name() != keep.name()) form->unload();
}

void Bingo90::Form_Load() {
  // These labels hold the countdown and speed as text, so they stay hidden.
  CountdownLBL.hide();
  AutoTimerInterval.hide();
  CountdownTimelbl.hide();
  numcount.setCaption(QStringLiteral("0"));
  // Each example is moved to left 3480 and hidden, with member 0 alone left showing; the current
  // and previous pictures get the same treatment below.
  for (auto& member : LetterExample) {
    member->hide();
    member->move(layout::kLetterExampleLeft, layout::kExampleTop);
  }
  LetterExample(0).show();
  for (auto& member : CurrentLetter) {
    member->hide();
    member->move(layout::CurrentLetter.left, layout::CurrentLetter.top);
  }
  CurrentLetter(0).show();
  for (auto& member : PrevLetter) {
    member->hide();
    member->move(layout::PrevLetter.left, layout::PrevLetter.top);
  }
  PrevLetter(0).show();
  BoardLetterGrey.hideAll();
  CountdownLBL.setCaption(AutoTimerInterval.caption());
  TurnOffAutoCallTimer.hide();
  TurnOnAutoCallTimer.show();
  NextCallBanner.hide();
  AutoCallTimer.setEnabled(false);
  // Also returns the 22 countdown pictures, hidden, to their start place.
  hideCountdown();
  // The picker starts on 10: the chosen label and the countdown read 10, and below only the 10
  // picker shows its checked twin.
  AutoCallTimeChosenLBL.setCaption(QStringLiteral("10"));
  CountdownLBL.setCaption(QStringLiteral("10"));
  AutoCallInterval2CHECK.hide();
  AutoCallInterval5CHECK.hide();
  AutoCallInterval9CHECK.hide();
  AutoCallInterval10CHECK.show();
  AutoCallInterval15CHECK.hide();
  AutoCallInterval20CHECK.hide();
  AutoCallInterval2.show();
  AutoCallInterval5.show();
  AutoCallInterval9.show();
  AutoCallInterval10.hide();
  AutoCallInterval15.show();
  AutoCallInterval20.show();
  // The outer width, 14730, is 120 twips wider than the client area; the stores beyond the right
  // edge start at 14880.
  setOuterWidth(layout::kOuterWidth);
  // Must follow the showing of the turn-on button, since the slider restarts the timer only while
  // that button is hidden. With AutoTimerInterval at its built value 9, the slider goes to tick 11
  // (top 7020), count picture 7 shows and CountdownTimelbl becomes 9.
  AdjustAutoCallerSpeedSlider();
}

// Shows the menu before unloading this window; ExitButton_Click, which the title-bar close also
// uses, does the same two steps in the opposite order.
void Bingo90::ChooseGameButton_Click() {
  Forms::show<ChooseBingoGame>();
  unload();
}

void Bingo90::ExitButton_Click() {
  unload();
  Forms::get<ChooseBingoGame>().setVisible(true);
}
