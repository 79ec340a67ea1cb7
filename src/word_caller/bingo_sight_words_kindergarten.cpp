/*
 * Builds the sight-word caller window and returns it to its starting state on load and on a new
 * game. The constructor places each control or picture group at its layout position with its art,
 * gathers the 52 board banners into WordBoard, sets the drawing order and connects every click and
 * the timer to its handler. Settings live in the controls themselves: each on/off pair shares one
 * place, and the private accessors read the hide, mute and auto-call settings from which button of
 * a pair is visible, so both buttons of a pair must change together.
 */
#include "word_caller/bingo_sight_words_kindergarten.h"

#include "app/choose_bingo_game.h"
#include "assets/common_art.h"
#include "assets/letter_caller_art.h"
#include "assets/word_caller_art.h"
#include "platform/forms.h"
#include "word_caller/word_caller_layout.h"

namespace layout = word_caller_layout;
namespace pictures = art::word_caller;
namespace shared_pictures = art::letter_caller;
using platform::Control;
using platform::Forms;
using platform::LabelStyle;
using platform::TwipRect;

namespace {

// A default style whose only change is a white back colour; the interval number starts in it.
LabelStyle whiteStyle() {
  LabelStyle style;
  style.backColor = Qt::white;
  return style;
}

// Bold white Arial with no back colour set; 9.75 points comes to 13 pixels at 96 dots per inch
// (9.75 × 96 / 72).
LabelStyle intervalTextStyle() {
  LabelStyle style;
  style.fontName = QStringLiteral("Arial");
  style.fontSize = 9.75;
  style.bold = true;
  style.foreColor = Qt::white;
  style.backColor = std::nullopt;
  return style;
}

// Asks place for each member from 0 to count - 1, so a group gets one rectangle per member, in
// member order.
std::vector<TwipRect> places(int count, TwipRect (*place)(int)) {
  std::vector<TwipRect> all;
  for (int k = 0; k < count; ++k) all.push_back(place(k));
  return all;
}

// Member 0 starts at kCurrentWordStartLeft and the rest on layout::CurrentWord; Form_Load later
// moves every member onto the shared place.
TwipRect currentWordPlace(int k) {
  TwipRect place = layout::CurrentWord;
  if (k == 0) place.left = layout::kCurrentWordStartLeft;
  return place;
}

// The same split for the countdown digits: member 0 starts at kCountdownStartLeft and every other
// member on layout::countdownnumber.
TwipRect countdownPlace(int k) {
  TwipRect place = layout::countdownnumber;
  if (k == 0) place.left = layout::kCountdownStartLeft;
  return place;
}

// Banner k of the board, painted with word k.
platform::Artwork bannerArt(int k) {
  // k is captured by value, so each banner keeps its own index; the art is painted for whatever
  // device pixel ratio it is given.
  return [k](qreal dpr) { return pictures::banner()(k, dpr); };
}

}  // namespace

// Members are built in declaration order, which this list follows, so WordBoard is filled after
// the 52 banners it points to. The interval sentence, AutoTimerInterval and CountdownTimelbl all
// start at 9.
BingoSightWordsKindergarten::BingoSightWordsKindergarten()
    : Form(kName, {.caption = QStringLiteral("Quivlo Zerozizi Vuvud Caller"),
                   .clientWidth = layout::kClientWidth,
                   .clientHeight = layout::kClientHeight,
                   .minimizeBox = true,
                   .background = pictures::background()}),
      CalledWordList(*this, layout::CalledWordList),
      WordList(*this, layout::WordList),
      ShowWordsWhenCalledButton(*this, layout::WordsWhenCalledButton, pictures::showWordsWhenCalledButton()),
      HideWordsWhenCalledButton(*this, layout::WordsWhenCalledButton, pictures::hideWordsWhenCalledButton()),
      WordAreCalledBanner(*this, layout::WordAreCalledBanner, pictures::wordAreCalledBanner()),
      Label2(*this, layout::Label2, QStringLiteral("Prev Word")),
      PreviousWord(*this, layout::kPreviousWordCount, layout::PreviousWord, pictures::previousWord()),
      CurrentWord(*this, places(layout::kCurrentWordCount, currentWordPlace), pictures::currentWord()),
      numcount(*this, layout::numcount, QStringLiteral("0")),
      CallCount(*this, layout::kCallCountCount, layout::CallCount, pictures::callCount()),
      NumberCalledBack(*this, layout::NumberCalledBack, pictures::numberCalledBack()),
      turnmuteoff(*this, layout::turnmute, shared_pictures::turnMuteOff()),
      turnmuteon(*this, layout::turnmute, shared_pictures::turnMuteOn()),
      Label1(*this, layout::Label1, QStringLiteral("Word")),
      ResetGame(*this, layout::ResetGame, pictures::resetGame()),
      TurnAutoCallerOFFButton(*this, layout::TurnAutoCallerButton, pictures::turnAutoCallerOffButton()),
      TurnAutoCallerONButton(*this, layout::TurnAutoCallerButton, pictures::turnAutoCallerOnButton()),
      countdownnumber(*this, places(layout::kCountdownCount, countdownPlace), pictures::countdownNumber()),
      countdowninterval(*this, layout::countdowninterval, QStringLiteral("Words will be called every 9 seconds."),
                        intervalTextStyle()),
      AutoCallTimerBack(*this, layout::AutoCallTimerBack, pictures::autoCallTimerBack()),
      AutoTimerInterval(*this, layout::AutoTimerInterval, QStringLiteral("9"), whiteStyle()),
      SpeedDownButton(*this, layout::SpeedDownButton, pictures::speedDownButton()),
      SpeedUpButton(*this, layout::SpeedUpButton, pictures::speedUpButton()),
      AutoCallCountInterval(*this, layout::kIntervalCount, layout::AutoCallCountInterval,
                            shared_pictures::autoCallCountInterval()),
      CountdownTimelbl(*this, layout::CountdownTimelbl, QStringLiteral("9")),
      SpeedSelectedSlider(*this, layout::SpeedSelectedSlider, pictures::speedSelectedSlider()),
      SpeedSetting(*this, places(layout::kIntervalCount, layout::speedSettingPlace), pictures::speedSetting()),
      CallALetterButton(*this, layout::CallALetterButton, shared_pictures::callALetterButton()),
      RepeatLastCall(*this, layout::RepeatLastCall, shared_pictures::repeatLastCall()),
      V42SpeedBar(*this, layout::V42SpeedBar, pictures::v42SpeedBar()),
      AllBanner(*this, layout::bannerPlace(0), bannerArt(0)),
      NowBanner(*this, layout::bannerPlace(1), bannerArt(1)),
      UnderBanner(*this, layout::bannerPlace(2), bannerArt(2)),
      BrownBanner(*this, layout::bannerPlace(3), bannerArt(3)),
      PleaseBanner(*this, layout::bannerPlace(4), bannerArt(4)),
      SoonBanner(*this, layout::bannerPlace(5), bannerArt(5)),
      FourBanner(*this, layout::bannerPlace(6), bannerArt(6)),
      IntroBanner(*this, layout::bannerPlace(7), bannerArt(7)),
      WillBanner(*this, layout::bannerPlace(8), bannerArt(8)),
      SawBanner(*this, layout::bannerPlace(9), bannerArt(9)),
      TheyBanner(*this, layout::bannerPlace(10), bannerArt(10)),
      AteBanner(*this, layout::bannerPlace(11), bannerArt(11)),
      GoodBanner(*this, layout::bannerPlace(12), bannerArt(12)),
      DidBanner(*this, layout::bannerPlace(13), bannerArt(13)),
      MustBanner(*this, layout::bannerPlace(14), bannerArt(14)),
      WantBanner(*this, layout::bannerPlace(15), bannerArt(15)),
      HaveBanner(*this, layout::bannerPlace(16), bannerArt(16)),
      CameBanner(*this, layout::bannerPlace(17), bannerArt(17)),
      BlackBanner(*this, layout::bannerPlace(18), bannerArt(18)),
      LikeBanner(*this, layout::bannerPlace(19), bannerArt(19)),
      AreBanner(*this, layout::bannerPlace(20), bannerArt(20)),
      ThereBanner(*this, layout::bannerPlace(21), bannerArt(21)),
      WellBanner(*this, layout::bannerPlace(22), bannerArt(22)),
      TooBanner(*this, layout::bannerPlace(23), bannerArt(23)),
      PrettyBanner(*this, layout::bannerPlace(24), bannerArt(24)),
      YesBanner(*this, layout::bannerPlace(25), bannerArt(25)),
      NoBanner(*this, layout::bannerPlace(26), bannerArt(26)),
      WhiteBanner(*this, layout::bannerPlace(27), bannerArt(27)),
      OurBanner(*this, layout::bannerPlace(28), bannerArt(28)),
      RanBanner(*this, layout::bannerPlace(29), bannerArt(29)),
      ThatBanner(*this, layout::bannerPlace(30), bannerArt(30)),
      EatBanner(*this, layout::bannerPlace(31), bannerArt(31)),
      WentBanner(*this, layout::bannerPlace(32), bannerArt(32)),
      BeBanner(*this, layout::bannerPlace(33), bannerArt(33)),
      GetBanner(*this, layout::bannerPlace(34), bannerArt(34)),
      WhatBanner(*this, layout::bannerPlace(35), bannerArt(35)),
      WasBanner(*this, layout::bannerPlace(36), bannerArt(36)),
      SheBanner(*this, layout::bannerPlace(37), bannerArt(37)),
      AtBanner(*this, layout::bannerPlace(38), bannerArt(38)),
      ButBanner(*this, layout::bannerPlace(39), bannerArt(39)),
      OnBanner(*this, layout::bannerPlace(40), bannerArt(40)),
      DoBanner(*this, layout::bannerPlace(41), bannerArt(41)),
      HeBanner(*this, layout::bannerPlace(42), bannerArt(42)),
      WithBanner(*this, layout::bannerPlace(43), bannerArt(43)),
      OutBanner(*this, layout::bannerPlace(44), bannerArt(44)),
      SoBanner(*this, layout::bannerPlace(45), bannerArt(45)),
      AmBanner(*this, layout::bannerPlace(46), bannerArt(46)),
      NewBanner(*this, layout::bannerPlace(47), bannerArt(47)),
      SayBanner(*this, layout::bannerPlace(48), bannerArt(48)),
      ThisBanner(*this, layout::bannerPlace(49), bannerArt(49)),
      WhoBanner(*this, layout::bannerPlace(50), bannerArt(50)),
      RideBanner(*this, layout::bannerPlace(51), bannerArt(51)),
      WordBoard{&AllBanner,   &NowBanner,  &UnderBanner, &BrownBanner,  &PleaseBanner, &SoonBanner,  &FourBanner,
                &IntroBanner, &WillBanner, &SawBanner,   &TheyBanner,   &AteBanner,    &GoodBanner,  &DidBanner,
                &MustBanner,  &WantBanner, &HaveBanner,  &CameBanner,   &BlackBanner,  &LikeBanner,  &AreBanner,
                &ThereBanner, &WellBanner, &TooBanner,   &PrettyBanner, &YesBanner,    &NoBanner,    &WhiteBanner,
                &OurBanner,   &RanBanner,  &ThatBanner,  &EatBanner,    &WentBanner,   &BeBanner,    &GetBanner,
                &WhatBanner,  &WasBanner,  &SheBanner,   &AtBanner,     &ButBanner,    &OnBanner,    &DoBanner,
                &HeBanner,    &WithBanner, &OutBanner,   &SoBanner,     &AmBanner,     &NewBanner,   &SayBanner,
                &ThisBanner,  &WhoBanner,  &RideBanner},
      ExitButton(*this, layout::ExitButton, art::exitButton()),
      Image1(*this, layout::Image1, pictures::image1()),
      AutoCall(*this, 1000, true) {
  // Runs only after every control has been built, since the order names all of them.
  setDrawingOrder();
  // Each handler captures this and is held by a control that is itself a member of this form.
  AutoCall.onTimer([this] { AutoCall_Timer(); });
  CallALetterButton.onClick([this] { CallALetterButton_Click(); });
  ExitButton.onClick([this] { ExitButton_Click(); });
  turnmuteoff.onClick([this] { turnmuteoff_Click(); });
  turnmuteon.onClick([this] { turnmuteon_Click(); });
  HideWordsWhenCalledButton.onClick([this] { HideWordsWhenCalledButton_Click(); });
  RepeatLastCall.onClick([this] { RepeatLastCall_Click(); });
  ResetGame.onClick([this] { ResetGame_Click(); });
  ShowWordsWhenCalledButton.onClick([this] { ShowWordsWhenCalledButton_Click(); });
  SpeedDownButton.onClick([this] { SpeedDownButton_Click(); });
  SpeedUpButton.onClick([this] { SpeedUpButton_Click(); });
  TurnAutoCallerOFFButton.onClick([this] { TurnAutoCallerOFFButton_Click(); });
  TurnAutoCallerONButton.onClick([this] { TurnAutoCallerONButton_Click(); });
}

// Where controls overlap the first one listed lies on top. The groups'
// members are interleaved with other controls, so the whole list is set here.
void BingoSightWordsKindergarten::setDrawingOrder() {
  // Previous-word member 53 lies just under the two lists, and current-word member 53 just under
  // the words-when-called buttons, above the other members of its group.
  std::vector<Control*> order{&CalledWordList, &WordList, &PreviousWord(53), &ShowWordsWhenCalledButton,
                              &HideWordsWhenCalledButton, &CurrentWord(53), &WordAreCalledBanner, &Label2};
  // From 52 down to 0, so a higher-numbered previous word covers a lower one where they overlap.
  for (int k = 52; k >= 0; --k) order.push_back(&PreviousWord(k));
  // Members 52 down to 2 only; current-word members 1 and 0 are placed much further down.
  for (int k = 52; k >= 2; --k) order.push_back(&CurrentWord(k));
  order.push_back(&numcount);
  // The call-count pictures go in rising order, the reverse of the word groups, so member 0 lies
  // on top of them.
  for (int k = 0; k <= 52; ++k) order.push_back(&CallCount(k));
  // Current-word member 1 sits beneath the call-count pictures and their back.
  order.insert(order.end(), {&NumberCalledBack, &CurrentWord(1), &turnmuteoff, &turnmuteon, &Label1, &ResetGame,
                             &TurnAutoCallerOFFButton, &TurnAutoCallerONButton});
  // Countdown digits 0 to 20 in rising order, digit 0 on top.
  for (int k = 0; k <= 20; ++k) order.push_back(&countdownnumber(k));
  order.insert(order.end(),
               {&countdowninterval, &AutoCallTimerBack, &AutoTimerInterval, &SpeedDownButton, &SpeedUpButton});
  // Interval pictures from 18 down to 0, so member 18 lies on top; the speed settings below follow
  // the same order.
  for (int k = 18; k >= 0; --k) order.push_back(&AutoCallCountInterval(k));
  order.insert(order.end(), {&CountdownTimelbl, &SpeedSelectedSlider});
  for (int k = 18; k >= 0; --k) order.push_back(&SpeedSetting(k));
  order.insert(order.end(), {&CallALetterButton, &RepeatLastCall, &V42SpeedBar});
  // The board goes in last banner first, so RideBanner lies over its neighbours and AllBanner
  // under them.
  for (auto banner = WordBoard.rbegin(); banner != WordBoard.rend(); ++banner) order.push_back(*banner);
  // Current-word member 0 lies under every control but Image1, the bottom of the stack.
  order.insert(order.end(), {&ExitButton, &CurrentWord(0), &Image1});
  Container::stackTopToBottom(order);
}

void BingoSightWordsKindergarten::Form_Load() {
  // The two lists hold texts only and are kept out of view.
  CalledWordList.hide();
  WordList.hide();
  // The auto caller starts off: the timer is disabled and only the ON button shows, which is what
  // AutoCallerOn reads.
  AutoCall.setEnabled(false);
  TurnAutoCallerOFFButton.hide();
  TurnAutoCallerONButton.show();
  AdjustAutoCallerSpeedSlider();
  SetupTheWordList();
  CallCallCountIMG();
  // Each pass hides one member and shows member 0 again, so at the end member 0 is the only digit
  // in view; every member, member 0 included, ends on layout::countdownnumber.
  for (auto& member : countdownnumber) {
    member->hide();
    countdownnumber(0).show();
    member->move(layout::countdownnumber.left, layout::countdownnumber.top);
  }
  // Sound starts on, since SoundMuted reads whether turnmuteoff is visible.
  turnmuteoff.hide();
  turnmuteon.show();
  // The same pass for the current word: member 0 alone stays visible, and all members end on
  // layout::CurrentWord.
  for (auto& member : CurrentWord) {
    member->hide();
    CurrentWord(0).show();
    member->move(layout::CurrentWord.left, layout::CurrentWord.top);
  }
  // The previous-word group ends the same way, member 0 alone in view on layout::PreviousWord.
  for (auto& member : PreviousWord) {
    member->hide();
    PreviousWord(0).show();
    member->move(layout::PreviousWord.left, layout::PreviousWord.top);
  }
  numcount.hide();
  CountdownTimelbl.hide();
  AutoTimerInterval.hide();
  // Label1 and Label2 stay hidden; their captions are the word texts read by CurrentWordText and
  // PreviousWordText.
  Label1.hide();
  Label2.hide();
  RESETCALLBOARD();
  // Called words start shown: WordsHidden is true only while this button is visible.
  ShowWordsWhenCalledButton.hide();
}

void BingoSightWordsKindergarten::ExitButton_Click() {
  // Unloads this window before showing the game chooser; a title-bar close comes here too.
  unload();
  Forms::get<ChooseBingoGame>().setVisible(true);
}

// A new game. The word texts, the hide and mute settings, the interval and
// the countdown carry on; so does a hidden-words placeholder in view.
void BingoSightWordsKindergarten::ResetGame_Click() {
  // Only members below kHiddenWordPicture are reset, leaving member 0 alone in view on the shared
  // place; member kHiddenWordPicture and any above it keep their visibility and place.
  for (int k = 0; k < layout::kHiddenWordPicture; ++k) {
    CurrentWord(k).hide();
    CurrentWord(0).show();
    CurrentWord(k).move(layout::CurrentWord.left, layout::CurrentWord.top);
  }
  // The same bounded reset for the previous-word group.
  for (int k = 0; k < layout::kHiddenWordPicture; ++k) {
    PreviousWord(k).hide();
    PreviousWord(0).show();
    PreviousWord(k).move(layout::PreviousWord.left, layout::PreviousWord.top);
  }
  // A new game starts with the auto caller off, as at load, changing the timer and the button pair
  // together.
  AutoCall.setEnabled(false);
  TurnAutoCallerOFFButton.hide();
  TurnAutoCallerONButton.show();
  SetupTheWordList();
  // The count caption returns to 0 before CallCallCountIMG runs, and the called list is emptied
  // last.
  numcount.setCaption(QStringLiteral("0"));
  CallCallCountIMG();
  RESETCALLBOARD();
  CalledWordList.clear();
}
