#pragma once

#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "shared/dolch_word_table.h"
#include "shared/sound_paths.h"
#include "support/window_test.h"
#include "word_caller/bingo_sight_words_kindergarten.h"
#include "shared/word_picture_index.h"

// Captions read as text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace word_caller_testing {

using platform::Forms;
using testing_support::SoundCall;

constexpr unsigned kPlayFlags = platform::SND_FILENAME | platform::SND_ASYNC;
constexpr int kHidden = 53;  // the placeholder member of both word groups

// The sight-word caller, opened as the menu shows it.
class WordCallerTest : public testing_support::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    caller = &Forms::show<BingoSightWordsKindergarten>();
  }

  // Calls by the call button until `count` calls have been made in all.
  void callUntil(int count) {
    while (caller->numcount.caption().toInt() < count) caller->CallALetterButton_Click();
  }

  static int pictureOf(const QString& word) { return shared::WordPictureIndex(word).value_or(-1); }
  static std::vector<SoundCall> playOf(const QString& word) {
    return {SoundCall{shared::WordSoundPath(word).toStdString(), kPlayFlags}};
  }

  // The words whose banners are visible, in board order.
  QStringList board() const {
    QStringList shown;
    for (int k = 0; k < 52; ++k)
      if (caller->WordBoard[static_cast<std::size_t>(k)]->visible()) shown.append(shared::DolchWordTable()[k]);
    return shown;
  }
  // The called words in board order.
  QStringList calledInBoardOrder() const {
    QStringList called;
    for (const QString& word : shared::DolchWordTable())
      if (caller->CalledWordList.items().contains(word)) called.append(word);
    return called;
  }

  BingoSightWordsKindergarten* caller = nullptr;
};

}  // namespace word_caller_testing
