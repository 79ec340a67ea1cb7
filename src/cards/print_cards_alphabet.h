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
  platform::Shape Shape1;
  platform::Shape Shape2;
  platform::Shape Shape3;
  platform::Shape Shape4;
  platform::Line Line1;
  platform::Line Line2;
  platform::Line Line3;
  platform::Line Line4;
  platform::Line Line5;
  platform::Line Line6;
  platform::Line Line7;
  platform::Line Line8;
  platform::Line Line9;
  platform::Line Line10;
  platform::Line Line11;
  platform::Line Line12;
  platform::Line Line13;
  platform::Line Line14;
  platform::Line Line15;
  platform::Line Line16;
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
