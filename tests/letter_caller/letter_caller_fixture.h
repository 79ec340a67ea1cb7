#pragma once

#include "app/choose_bingo_game.h"
#include "letter_caller/bingo90.h"
#include "shared/letter_table.h"
#include "shared/sound_paths.h"
#include "support/window_test.h"

namespace letter_caller_testing {

using platform::Forms;
using shared::LetterCase;

// The letter caller as the menu opens it.
class LetterCallerTest : public testing_support::WindowTest {
 protected:
  Bingo90& open(LetterCase letterCase) {
    ChooseBingoGame& menu = Forms::show<ChooseBingoGame>();
    if (letterCase == LetterCase::Capital) menu.UpperCaseLetters_Click();
    else menu.LowerCaseLetters_Click();
    caller = &Forms::get<Bingo90>();
    return *caller;
  }

  // Calls by the call button until `count` calls have been made in all.
  void callUntil(int count) {
    while (caller->numcount.caption().toInt() < count) caller->CallALetterButton_Click();
  }

  static int position(const QString& letter) { return letter.toUpper().at(0).unicode() - 'A'; }

  static std::string playOf(const QString& letter) { return shared::LetterSoundPath(letter).toStdString(); }

  // The tiles of one case: uncalled and called groups.
  platform::PictureGroup& uncalledTiles(LetterCase c) {
    return c == LetterCase::Capital ? caller->BoardNum : caller->LowerCaseBoardLetter;
  }
  platform::PictureGroup& calledTiles(LetterCase c) {
    return c == LetterCase::Capital ? caller->BoardLetterGrey : caller->LowerCaseLetterGREY;
  }

  Bingo90* caller = nullptr;
};

inline const char* caseName(LetterCase c) { return c == LetterCase::Capital ? "capitals" : "small letters"; }

}  // namespace letter_caller_testing
