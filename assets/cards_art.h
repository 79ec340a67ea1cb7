#pragma once

// Pictures of the card maker.

#include "platform/picture.h"

namespace art::cards {

using platform::Artwork;

// 981 x 602: a blue bevelled panel 218 wide down the left side, a field of
// tilted blue tiles behind the cards, no text.
Artwork background();

// 171 x 54: "Generate Bingo Cards" in white on a blue button.
Artwork generateCardButton2();
// 171 x 54: "Print Out Bingo Cards" in white on a green button.
Artwork printOutCardButton();

}  // namespace art::cards
