#pragma once

#include <QString>
#include <QStringList>

namespace shared {

enum class LetterCase { Capital, Small };

// The 26 letters of one case, one letter to a text, in alphabetical order.
// A letter's position (0 for "A" or "a") finds its pictures, tile and sound.
const QStringList& LetterTable(LetterCase letterCase);

}  // namespace shared
