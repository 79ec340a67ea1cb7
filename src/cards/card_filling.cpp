// Filling the cards from the working list, in the list's order at the time.
#include "cards/print_cards_alphabet.h"

namespace {

// Cells firstCell to lastCell take the list's entries from position `from` on.
void copyRun(card_sheet::Cells& cells, const platform::ListBox& list, int firstCell, int lastCell, int from) {
  for (int k = firstCell; k <= lastCell; ++k) cells(k).setCaption(list.list(from + k - firstCell));
}

}  // namespace

void PrintCardsAlphabet::GetLettersToPutOnCard1() {
  Card1Letter(0).setCaption(LetterList.list(8));
  copyRun(Card1Letter, LetterList, 1, 8, 0);
}

void PrintCardsAlphabet::GetLettersToPutOnCard2() { copyRun(Card1Letter, LetterList, 9, 17, 8); }

void PrintCardsAlphabet::GetLettersToPutOnCard3() { copyRun(Card1Letter, LetterList, 18, 26, 17); }

void PrintCardsAlphabet::GetLettersToPutOnCard4() { copyRun(Card1Letter, LetterList, 27, 35, 1); }
