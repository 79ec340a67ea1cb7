// The letter bag and the draw.
#include "letter_caller/bingo90.h"
#include "shared/decimal_text.h"
#include "shared/letter_table.h"

using shared::LetterCase;

// Replaces the list's contents with the capital letters of the shared table, in table order.
void Bingo90::UppercaseLettersONLY() {
  UncalledList.clear();
  for (const QString& letter : shared::LetterTable(LetterCase::Capital)) UncalledList.addItem(letter);
}

void Bingo90::LowercaseLettersONLY() {
  UncalledList.clear();
  for (const QString& letter : shared::LetterTable(LetterCase::Small)) UncalledList.addItem(letter);
}

void Bingo90::RandomItUp() { shuffle_(UncalledList); }

// Stops the auto-call timer once numcount reads 26; otherwise it shuffles, shows a random
// remaining letter in Label1, moves it to List2 and counts it.
void Bingo90::PickALetter() {
  if (numcount.caption() == QStringLiteral("26")) {
    TurnOffAutoCallTimer_Click();
    AutoCallTimer.setEnabled(false);
    return;
  }
  RandomItUp();
  // Keeps RandomPosition from being asked for a position in an empty list.
  if (UncalledList.listCount() == 0) return;
  const std::int32_t j = shared::RandomPosition(UncalledList.listCount(), platform::Rnd());
  Label1.setCaption(UncalledList.list(j));
  List2.addItem(UncalledList.list(j));
  UncalledList.removeItem(j);
  numcount.setCaption(shared::AddToText(numcount.caption(), 1));
}
