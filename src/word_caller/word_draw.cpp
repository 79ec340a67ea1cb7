// The word bag, the draw and one call.
#include "platform/random.h"
#include "shared/decimal_text.h"
#include "shared/dolch_word_table.h"
#include "word_caller/bingo_sight_words_kindergarten.h"

// Refills WordList with the whole word table and then shuffles it twice.
void BingoSightWordsKindergarten::SetupTheWordList() {
  WordList.clear();
  for (const QString& word : shared::DolchWordTable()) WordList.addItem(word);
  RandomItUp();
  RandomItUp();
}

void BingoSightWordsKindergarten::RandomItUp() { shuffle_(WordList); }

// After 52 calls it stops automatic calling and draws nothing. An empty WordList returns before
// the count changes.
void BingoSightWordsKindergarten::PickALetter() {
  if (numcount.caption() == QStringLiteral("52")) {
    TurnAutoCallerOFFButton_Click();
    AutoCall.setEnabled(false);
    return;
  }
  RandomItUp();
  if (WordList.listCount() == 0) return;
  // The same k reads the word, copies it to CalledWordList and removes it from WordList, so no
  // word is drawn twice.
  const std::int32_t k = shared::RandomPosition(WordList.listCount(), platform::Rnd());
  Label1.setCaption(WordList.list(k));
  CalledWordList.addItem(WordList.list(k));
  WordList.removeItem(k);
  numcount.setCaption(shared::AddToText(numcount.caption(), 1));
  CallCallCountIMG();
  ENGLISHWORDSFORBINGO();
}

// Label2 takes Label1's word before the draw, so afterwards it holds the previous call for
// CheckForNewPREVCall.
void BingoSightWordsKindergarten::CallALetterButton_Click() {
  Label2.setCaption(Label1.caption());
  PickALetter();
  CheckForNewCurrentCall();
  CheckForNewPREVCall();
}
