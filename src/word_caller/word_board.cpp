// The board of called words and the hide mode.
#include "shared/dolch_word_table.h"
#include "word_caller/bingo_sight_words_kindergarten.h"
#include "word_caller/word_caller_layout.h"

namespace layout = word_caller_layout;

// Hides only the banners. CalledWordList keeps its words, so CheckCALLBoard can show them again.
void BingoSightWordsKindergarten::RESETCALLBOARD() {
  for (platform::Picture* banner : WordBoard) banner->hide();
}

// The banner index is the word's position in DolchWordTable. Only the first 52 entries are
// checked, with an exact case-sensitive match against Label1. In hide mode the whole board is
// cleared again.
void BingoSightWordsKindergarten::CheckForBoardWord() {
  const QStringList& words = shared::DolchWordTable();
  for (int k = 0; k < layout::kBannerCount; ++k)
    if (Label1.caption() == words[k]) WordBoard[static_cast<std::size_t>(k)]->show();
  if (WordsHidden()) RESETCALLBOARD();
}

// Rebuilds the board from every called word. The match ignores case because both sides are
// upper-cased.
void BingoSightWordsKindergarten::CheckCALLBoard() {
  const QStringList& words = shared::DolchWordTable();
  for (int k = 0; k < layout::kBannerCount; ++k) {
    for (int i = CalledWordList.listCount() - 1; i >= 0; --i)
      if (CalledWordList.list(i).toUpper() == words[k].toUpper()) WordBoard[static_cast<std::size_t>(k)]->show();
  }
}

// Every CurrentWord member is hidden and moved to the CurrentWord place, and the hidden-word
// picture is shown instead.
void BingoSightWordsKindergarten::HideWordsWhenCalledButton_Click() {
  for (auto& member : CurrentWord) {
    member->hide();
    CurrentWord(layout::kHiddenWordPicture).show();
    member->move(layout::CurrentWord.left, layout::CurrentWord.top);
  }
  ShowWordsWhenCalledButton.show();
  HideWordsWhenCalledButton.hide();
  RESETCALLBOARD();
}

// Brings back only the board. The word pictures are left as they are.
void BingoSightWordsKindergarten::ShowWordsWhenCalledButton_Click() {
  ShowWordsWhenCalledButton.hide();
  HideWordsWhenCalledButton.show();
  CheckCALLBoard();
}
