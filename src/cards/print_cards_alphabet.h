#pragma once

#include "cards/card_sheet.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/picture.h"
#include "shared/two_pass_shuffle.h"

// The card maker: four bingo cards of three by three cells, filled at random
// with the small letters, the capitals or the Kindergarten Dolch words,
// made anew on demand and printed on one sheet.
class PrintCardsAlphabet : public platform::Form {
 public:
  static constexpr const char* kName = "PrintCardsAlphabet";

  PrintCardsAlphabet();

  // Procedures.
  void TransferSmallCardsToBig();
  void GetLettersToPutOnCard1();
  void GetLettersToPutOnCard2();
  void GetLettersToPutOnCard3();
  void GetLettersToPutOnCard4();
  void RandomizeLetterList();
  void CheckGameTypeForCards();
  // Also the Click of GameList.
  void GameList_Click();

  // Handlers.
  void ExitButton_Click();
  void GenerateCardButton2_Click();
  void PrintOutCardButton_Click();

  // Controls, in drawing order: the first lies on top.
  platform::ListBox GameList;
  platform::Picture GenerateCardButton2;
  platform::Picture PrintOutCardButton;
  platform::Picture ExitButton;
  platform::Frame Card1Fr;
  platform::Frame Card2Fr;
  platform::Frame Card3Fr;
  platform::Frame Card4Fr;
  // Shape1 to Shape4 and Line1 to Line16: the cards' borders and rules.
  card_sheet::Outlines outlines;
  card_sheet::Cells Card1Letter;
  platform::ListBox LetterList;
  // CardGameType, the game type the cards show.
  platform::Label GameTypeLBL;

 protected:
  void Form_Load() override;
  // A close from the title bar leaves as the exit button does.
  void titleBarClose() override { ExitButton_Click(); }

 private:
  // The working values of the shuffle.
  shared::TwoPassShuffle shuffle_;
};
