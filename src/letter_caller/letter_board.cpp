// The call board: 26 tiles on a ten-column grid.
#include "letter_caller/bingo90.h"
#include "letter_caller/bingo90_layout.h"

namespace {

// Moves member k to its grid cell, so k = 13 goes to column 3, row 1, at left 6960, top 3960; only
// position changes, visibility stays as it was.
void layOnGrid(platform::PictureGroup& tiles) {
  for (int k = 0; k < tiles.count(); ++k) {
    const platform::TwipRect place = bingo90_layout::boardPlace(k);
    tiles(k).setTop(place.top);
    tiles(k).setLeft(place.left);
  }
}

}  // namespace

// Lays the capital tiles and their grey twins on the grid, greys hidden, and hides the
// small-letter tiles; it does not show the capital tiles.
void Bingo90::UPPERCASEBoardNumPlacement() {
  LowerCaseBoardLetter.hideAll();
  layOnGrid(BoardNum);
  layOnGrid(BoardLetterGrey);
  BoardLetterGrey.hideAll();
}

void Bingo90::LOWERCASEBoardNumPlacement() {
  BoardNum.hideAll();
  layOnGrid(LowerCaseBoardLetter);
  layOnGrid(LowerCaseLetterGREY);
  LowerCaseLetterGREY.hideAll();
}

void Bingo90::StartChosenCaseAfresh() {
  numcount.setCaption(QStringLiteral("0"));
  List2.clear();
  BoardLetterGrey.hideAll();
  LowerCaseLetterGREY.hideAll();
  // Any game type other than "UPPERCASE" shows the small-letter tiles.
  const bool capitals = GameTypeLBL.caption() == QStringLiteral("UPPERCASE");
  for (auto& tile : capitals ? BoardNum : LowerCaseBoardLetter) tile->show();
}
