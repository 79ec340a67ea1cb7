#pragma once

#include "platform/twips.h"

// Places and sizes of the game menu, in twips.
namespace choose_bingo_game_layout {

using platform::TwipRect;

constexpr int kClientWidth = 9855;
constexpr int kClientHeight = 7980;
constexpr int kOuterHeight = 8355;

constexpr TwipRect LowerCaseLetters{2040, 3720, 5685, 930};
constexpr TwipRect UpperCaseLetters{2040, 4800, 5685, 930};
constexpr TwipRect KindergartenDolchWords{2040, 5880, 5685, 930};
constexpr TwipRect PrintCardButton{2040, 6960, 5685, 930};
constexpr TwipRect ExitButton{8400, 6840, 1035, 885};
// Beyond the right edge of the client area.
constexpr TwipRect Command1{10440, 5400, 1935, 615};
constexpr TwipRect Command2{10440, 6120, 1095, 615};

}  // namespace choose_bingo_game_layout
