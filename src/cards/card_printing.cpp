// Printing the cards through the print sheet.
#include "cards/print_cards_alphabet.h"
#include "cards/print_out_cards_v1.h"
#include "platform/forms.h"
#include "platform/printing/printing.h"

using platform::Forms;

void PrintCardsAlphabet::TransferSmallCardsToBig() {
  PrintOutCardsV1& sheet = Forms::get<PrintOutCardsV1>();
  for (int k = 0; k < card_sheet::kCells; ++k) sheet.Card1Letter(k).setCaption(Card1Letter(k).caption());
  for (int k = 0; k < card_sheet::kCells; ++k) sheet.Card1Letter(k).setFontSize(Card1Letter(k).fontSize());
}

void PrintCardsAlphabet::PrintOutCardButton_Click() {
  PrintOutCardsV1& sheet = Forms::show<PrintOutCardsV1>();
  TransferSmallCardsToBig();
  // The page goes to the printer in the background; if nothing is printed the
  // user is told why, and the cards stay as they are.
  platform::printForm(sheet, this);
  sheet.unload();
}
