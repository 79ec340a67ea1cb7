#pragma once

#include <QString>
#include <optional>

// The member k (1 to 52) of the current-word and previous-word groups that
// shows a word. The pictures are numbered in an order of their own, not in
// the order of the word table; the word is compared whole, case-sensitively.
// Any other text has no picture.
std::optional<int> WordPictureIndex(const QString& word);
