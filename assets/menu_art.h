#pragma once

// Pictures of the game menu.

#include "platform/picture.h"

namespace art::menu {

using platform::Artwork;

// 659 x 531: blue tiles, the title, five balloons B I N G O and the prompt.
Artwork background();
// 379 x 62 bars of the four activities.
Artwork lowerCaseLetters();
Artwork upperCaseLetters();
Artwork kindergartenDolchWords();
Artwork printCardButton();

}  // namespace art::menu
