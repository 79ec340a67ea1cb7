#pragma once

#include "platform/form.h"
#include "platform/frame.h"
#include "platform/picture.h"

// The game menu: the first window, opening every activity and ending the
// program.
class ChooseBingoGame : public platform::Form {
 public:
  static constexpr const char* kName = "ChooseBingoGame";

  ChooseBingoGame();

  // Closes every loaded window whose name differs from that of `keep`.
  void UnloadAllForms(const platform::Form& keep);

  void Command1_Click();
  void Command2_Click();
  void ExitButton_Click();
  void KindergartenDolchWords_Click();
  void LowerCaseLetters_Click();
  void PrintCardButton_Click();
  void UpperCaseLetters_Click();

  // Controls, in drawing order.
  platform::Picture LowerCaseLetters;
  platform::Picture UpperCaseLetters;
  platform::Picture KindergartenDolchWords;
  platform::Picture PrintCardButton;
  platform::Picture ExitButton;
  platform::CommandButton Command1;
  platform::CommandButton Command2;

 protected:
  void Form_Load() override;
  void titleBarClose() override { ExitButton_Click(); }
};
