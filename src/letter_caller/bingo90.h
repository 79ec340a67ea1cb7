#pragma once

#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/picture.h"
#include "platform/timer.h"
#include "shared/two_pass_shuffle.h"

// The letter caller: calls the 26 letters of one case at random, shows them
// large with a handwriting example, marks them on a board, says them, and
// can call on its own behind a countdown.
class Bingo90 : public platform::Form {
 public:
  static constexpr const char* kName = "Bingo90";

  Bingo90();

  // Procedures.
  void UnloadAllForms(const platform::Form& keep);
  void CallALetterButton_Click();
  void PickALetter();
  void UPPERCASEBoardNumPlacement();
  void LOWERCASEBoardNumPlacement();
  void UPPERCASECURRENT();
  void LOWERCASECURRENT();
  void RandomItUp();
  void UppercaseLettersONLY();
  void LowercaseLettersONLY();
  void AdjustAutoCallerSpeedSlider();
  void TurnOffAutoCallTimer_Click();
  // The menu's opening on a window that is already loaded starts the chosen
  // case afresh: no calls counted, every tile of that case uncalled.
  void StartChosenCaseAfresh();

  // Handlers.
  void AutoCallInterval10_Click();
  void AutoCallInterval15_Click();
  void AutoCallInterval2_Click();
  void AutoCallInterval20_Click();
  void AutoCallInterval5_Click();
  void AutoCallInterval9_Click();
  void AutoCallTimer_Timer();
  void ChooseGameButton_Click();
  void ExitButton_Click();
  void turnmuteoff_Click();
  void turnmuteon_Click();
  void RepeatLastCall_Click();
  void SpeedDownButton_Click();
  void SpeedUpButton_Click();
  void TurnOnAutoCallTimer_Click();

  // Controls, in drawing order: the first lies on top.
  platform::ListBox UncalledList;
  platform::ListBox List2;
  platform::Label Label1;
  platform::Label PASTLETTERLBL;
  platform::Label GameTypeLBL;
  platform::Label numcount;
  platform::Label AutoCallTimeChosenLBL;
  platform::Label AutoTimerInterval;
  platform::Label CountdownLBL;
  platform::Label CountdownTimelbl;
  platform::Picture AutoCallInterval2CHECK;
  platform::Picture AutoCallInterval5CHECK;
  platform::Picture AutoCallInterval9CHECK;
  platform::Picture AutoCallInterval10CHECK;
  platform::Picture AutoCallInterval15CHECK;
  platform::Picture AutoCallInterval20CHECK;
  platform::Picture AutoCallInterval2;
  platform::Picture AutoCallInterval5;
  platform::Picture AutoCallInterval9;
  platform::Picture AutoCallInterval10;
  platform::Picture AutoCallInterval15;
  platform::Picture AutoCallInterval20;
  platform::Picture AutoCallSpeedBack;
  platform::PictureGroup CountdownInterval;
  platform::Picture NextCallBanner;
  platform::Picture TurnOffAutoCallTimer;
  platform::Picture TurnOnAutoCallTimer;
  platform::Picture turnmuteon;
  platform::Picture turnmuteoff;
  platform::Picture ChooseGameButton;
  platform::Picture ExitButton;
  platform::Picture SpeedUpButton;
  platform::Picture SpeedDownButton;
  platform::Picture SpeedSelectedSlider;
  platform::PictureGroup AutoCallCountInterval;
  platform::PictureGroup speedsetting;
  platform::Picture SpeedBar;
  platform::Picture CallALetterButton;
  platform::Picture RepeatLastCall;
  platform::PictureGroup LowerCaseLetterGREY;
  platform::PictureGroup LowerCaseBoardLetter;
  platform::PictureGroup BoardLetterGrey;
  platform::PictureGroup BoardNum;
  platform::PictureGroup LowerCaseLetterExample;
  platform::PictureGroup LetterExample;
  platform::Picture Image4;
  platform::PictureGroup CurrentLetter;
  platform::PictureGroup PrevLetter;
  platform::Picture Image1;

  platform::Timer AutoCallTimer;

 protected:
  void Form_Load() override;
  void titleBarClose() override { ExitButton_Click(); }

 private:
  // The working values of the shuffle.
  shared::TwoPassShuffle shuffle_;

  bool AutoCallerOn() const { return TurnOffAutoCallTimer.visible(); }
  bool SoundMuted() const { return !turnmuteon.visible(); }
  void hideCountdown();
  void pickInterval(int pickerIndex);
  void changeSpeed(const char* bound, int step);
  void playLetter(const QString& letter);
};
