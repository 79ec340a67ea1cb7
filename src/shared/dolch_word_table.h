#pragma once

#include <QStringList>

namespace shared {

// The 52 words of the Kindergarten Dolch list, capitalised, in the fixed
// order the callers fill their bags and the card maker its list.
const QStringList& DolchWordTable();

}  // namespace shared
