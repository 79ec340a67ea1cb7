/*
 * Maps a word to the member of the word-picture groups that shows it, by finding it in a fixed
 * list built once on first use.
 */
#include "shared/word_picture_index.h"

#include <QStringList>

namespace shared {

const QStringList& WordPictureOrder() {
  static const QStringList words = {
      "All",  "Now",  "Under", "Brown", "Please", "Be",    "Did",   //  1 to  7
      "Good", "Must", "Am",    "But",   "Do",     "Have",  "Are",   //  8 to 14
      "Came", "Get",  "Like",  "Pretty", "New",   "On",    "Say",   // 15 to 21
      "What", "No",   "Out",   "So",    "Well",   "Will",  "Saw",   // 22 to 28
      "Soon", "Went", "Yes",   "At",    "He",     "She",   "This",  // 29 to 35
      "Was",  "Ate",  "Into",  "That",  "Too",    "Who",   "Eat",   // 36 to 42
      "Our",  "They", "Want",  "With",  "Ran",    "Four",  "Black", // 43 to 49
      "Ride", "There", "White",                                     // 50 to 52
  };
  return words;
}

std::optional<int> WordPictureIndex(const QString& word) {
  // indexOf compares whole texts case-sensitively and gives -1 when the word is absent, which
  // becomes no picture.
  const qsizetype at = WordPictureOrder().indexOf(word);
  if (at < 0) return std::nullopt;
  // Positions count from 0 and members from 1: "Into" at position 37 becomes member 38.
  return static_cast<int>(at) + 1;
}

}  // namespace shared
