#pragma once

#include <array>

#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/picture.h"
#include "platform/timer.h"
#include "shared/two_pass_shuffle.h"

// The sight-word caller: calls the 52 Kindergarten Dolch words at random,
// shows the current and the previous word large, marks called words on a
// board of banners that can be hidden, counts the calls, says the words and
// can call on its own behind a countdown.
class BingoSightWordsKindergarten : public platform::Form {
 public:
  static constexpr const char* kName = "BingoSightWordsKindergarten";

  BingoSightWordsKindergarten();

  // Procedures.
  void CallALetterButton_Click();
  void AdjustAutoCallerSpeedSlider();
  void CheckCALLBoard();
  void RESETCALLBOARD();
  void CheckForBoardWord();
  void CheckForNewPREVCall();
  void CheckForNewCurrentCall();
  void ENGLISHWORDSFORBINGO();
  void CallCallCountIMG();
  void RandomItUp();
  void PickALetter();
  void SetupTheWordList();

  // Handlers.
  void AutoCall_Timer();
  void ExitButton_Click();
  void turnmuteoff_Click();
  void turnmuteon_Click();
  void HideWordsWhenCalledButton_Click();
  void RepeatLastCall_Click();
  void ResetGame_Click();
  void ShowWordsWhenCalledButton_Click();
  void SpeedDownButton_Click();
  void SpeedUpButton_Click();
  void TurnAutoCallerOFFButton_Click();
  void TurnAutoCallerONButton_Click();

  // Controls. Their drawing order interleaves the groups and is set in the
  // constructor; they are declared close to it.
  platform::ListBox CalledWordList;
  platform::ListBox WordList;
  platform::Picture ShowWordsWhenCalledButton;
  platform::Picture HideWordsWhenCalledButton;
  platform::Picture WordAreCalledBanner;
  platform::Label Label2;
  platform::PictureGroup PreviousWord;
  platform::PictureGroup CurrentWord;
  platform::Label numcount;
  platform::PictureGroup CallCount;
  platform::Picture NumberCalledBack;
  platform::Picture turnmuteoff;
  platform::Picture turnmuteon;
  platform::Label Label1;
  platform::Picture ResetGame;
  platform::Picture TurnAutoCallerOFFButton;
  platform::Picture TurnAutoCallerONButton;
  platform::PictureGroup countdownnumber;
  platform::Label countdowninterval;
  platform::Picture AutoCallTimerBack;
  platform::Label AutoTimerInterval;
  platform::Picture SpeedDownButton;
  platform::Picture SpeedUpButton;
  platform::PictureGroup AutoCallCountInterval;
  platform::Label CountdownTimelbl;
  platform::Picture SpeedSelectedSlider;
  platform::PictureGroup SpeedSetting;
  platform::Picture CallALetterButton;
  platform::Picture RepeatLastCall;
  platform::Picture V42SpeedBar;

  // The board's banners, in board order (the order of the word table).
  platform::Picture AllBanner, NowBanner, UnderBanner, BrownBanner, PleaseBanner, SoonBanner, FourBanner;
  platform::Picture IntroBanner, WillBanner, SawBanner, TheyBanner, AteBanner, GoodBanner, DidBanner;
  platform::Picture MustBanner, WantBanner, HaveBanner, CameBanner, BlackBanner, LikeBanner, AreBanner;
  platform::Picture ThereBanner, WellBanner, TooBanner, PrettyBanner, YesBanner, NoBanner, WhiteBanner;
  platform::Picture OurBanner, RanBanner, ThatBanner, EatBanner, WentBanner, BeBanner, GetBanner;
  platform::Picture WhatBanner, WasBanner, SheBanner, AtBanner, ButBanner, OnBanner, DoBanner;
  platform::Picture HeBanner, WithBanner, OutBanner, SoBanner, AmBanner, NewBanner, SayBanner;
  platform::Picture ThisBanner, WhoBanner, RideBanner;
  // The same 52 banners, banner k showing word k of the word table.
  const std::array<platform::Picture*, 52> WordBoard;

  platform::Picture ExitButton;
  platform::Picture Image1;

  platform::Timer AutoCall;

 protected:
  void Form_Load() override;
  // A close from the title bar leaves as the exit button does.
  void titleBarClose() override { ExitButton_Click(); }

 private:
  // The working values of the shuffle.
  shared::TwoPassShuffle shuffle_;

  // The word of the latest call ("Word" before the first) and the word to
  // show as the previous one.
  const QString& CurrentWordText() const { return Label1.caption(); }
  const QString& PreviousWordText() const { return Label2.caption(); }
  bool WordsHidden() const { return ShowWordsWhenCalledButton.visible(); }
  bool SoundMuted() const { return turnmuteoff.visible(); }
  bool AutoCallerOn() const { return !TurnAutoCallerONButton.visible(); }
  void setDrawingOrder();
};
