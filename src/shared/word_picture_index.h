#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace shared {

// The words in the order of the word pictures: the current-word and
// previous-word groups show word k - 1 of this list as member k. It is an
// order of its own, not that of the word table.
const QStringList& WordPictureOrder();

// The member (1 to 52) that shows a word, compared whole and case-sensitively;
// any other text has no picture.
std::optional<int> WordPictureIndex(const QString& word);

}  // namespace shared
