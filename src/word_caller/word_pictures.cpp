// The current and previous word pictures and the call counter.
#include "shared/decimal_text.h"
#include "word_caller/bingo_sight_words_kindergarten.h"
#include "word_caller/word_caller_layout.h"
#include "shared/word_picture_index.h"

namespace layout = word_caller_layout;

// Shows at most one picture: the one WordPictureIndex gives for the current word, or none. In hide
// mode it shows only picture 53.
void BingoSightWordsKindergarten::CheckForNewCurrentCall() {
  CurrentWord.hideAll();
  if (const std::optional<int> k = shared::WordPictureIndex(CurrentWordText())) CurrentWord(*k).show();
  if (WordsHidden()) CurrentWord.showOnly(layout::kHiddenWordPicture);
}

// Updates the board first. The text "Word" shows member 0, the start picture. In hide mode only
// picture 53 stays.
void BingoSightWordsKindergarten::CheckForNewPREVCall() {
  PreviousWord.hideAll();
  CheckForBoardWord();
  if (PreviousWordText() == QStringLiteral("Word")) PreviousWord(0).show();
  if (const std::optional<int> k = shared::WordPictureIndex(PreviousWordText())) PreviousWord(*k).show();
  if (WordsHidden()) PreviousWord.showOnly(layout::kHiddenWordPicture);
}

// Shows the member whose number equals numcount, from "0" to "52". Any other count leaves them all
// hidden.
void BingoSightWordsKindergarten::CallCallCountIMG() {
  CallCount.hideAll();
  for (int k = 0; k < layout::kCallCountCount; ++k)
    if (numcount.caption() == shared::DecimalText(k)) CallCount(k).show();
}
