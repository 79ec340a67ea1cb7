#pragma once

#include <array>

#include "platform/twips.h"

// Places and sizes of the letter caller, in twips, as laid out before its
// Load and the menu move anything.
namespace bingo90_layout {

using platform::TwipRect;

constexpr int kClientWidth = 14610;
constexpr int kClientHeight = 9000;
constexpr int kOuterWidth = 14730;

// Stores and state labels, most of them beyond the right edge.
constexpr TwipRect UncalledList{14880, 120, 735, 3375};
constexpr TwipRect List2{15720, 120, 735, 3375};
constexpr TwipRect Label1{14880, 3600, 1215, 255};
constexpr TwipRect PASTLETTERLBL{14880, 3960, 1215, 255};
constexpr TwipRect GameTypeLBL{16320, 3600, 1455, 255};
constexpr TwipRect numcount{18000, 240, 255, 375};
constexpr TwipRect AutoTimerInterval{11040, 5160, 1095, 255};
constexpr TwipRect CountdownLBL{12840, 5040, 1215, 255};
constexpr TwipRect CountdownTimelbl{10200, 6960, 375, 255};
constexpr TwipRect AutoCallTimeChosenLBL{14880, 5640, 855, 255};

// Where the current, previous and example pictures are shown.
constexpr TwipRect CurrentLetter{120, 600, 3015, 3090};
constexpr int kCurrentLetterStartLeft = 150;  // member 0 as laid out
constexpr TwipRect PrevLetter{480, 4320, 2445, 2370};
constexpr TwipRect LetterExample{3600, 120, 10935, 2520};
constexpr int kLetterExampleStartLeft = 3615;  // member 0 as laid out
constexpr int kLetterExampleLeft = 3480;       // where Load puts every member
constexpr int kLowerCaseExampleLeft = 3600;    // where the small-letter opening puts them
constexpr int kExampleTop = 120;
constexpr int kExampleWidth = 10935;
constexpr int kExampleHeight = 2520;
constexpr int kTailedExampleHeight = 2415;  // g, j, p, q and y
// The small-letter examples wait beyond the right edge.
constexpr int kLowerCaseExampleParkLeft = 14640;
constexpr int kLowerCaseExampleParkTop = 6360;

// The call board: ten columns, three rows.
constexpr int kBoardLeft = 3720;
constexpr int kBoardTop = 2880;
constexpr int kBoardPitch = 1080;
constexpr int kTileWidth = 930;
constexpr int kTileHeight = 885;
constexpr TwipRect boardPlace(int k) {
  return {kBoardLeft + kBoardPitch * (k % 10), kBoardTop + kBoardPitch * (k / 10), kTileWidth, kTileHeight};
}
// The small-letter tiles wait beyond the right edge.
constexpr TwipRect lowerCaseBoardPark(int k) { return {18120 + 120 * (k % 5), 120 * (k % 3), kTileWidth, kTileHeight}; }
constexpr TwipRect lowerCaseGreyPark(int k) { return {18480 + 120 * (k % 5), 1320 + 120 * (k % 2), kTileWidth, kTileHeight}; }

// Automatic calling.
constexpr TwipRect CountdownInterval{9000, 7755, 1215, 1110};
constexpr int kCountdownLeft = 9000;
constexpr int kCountdownTop = 7760;
constexpr TwipRect AutoCallCountInterval{10815, 6915, 825, 750};
constexpr int kSpeedSettingLeft = 11700;
constexpr int kSpeedSettingWidth = 480;
constexpr int kSpeedSettingHeight = 120;
// Tops of the tick marks, member 0 ("Slow") at the bottom.
constexpr std::array<int, 19> kSpeedSettingTops{8500, 8370, 8230, 8100, 7960, 7830, 7690, 7560, 7420, 7290,
                                                7150, 7020, 6880, 6750, 6610, 6480, 6350, 6210, 6070};

// Picture buttons and decoration.
constexpr TwipRect CallALetterButton{360, 6770, 2685, 945};
constexpr TwipRect RepeatLastCall{360, 7850, 2685, 945};
constexpr TwipRect TurnAutoCallTimer{3480, 7200, 2055, 1755};
constexpr TwipRect NextCallBanner{5760, 7680, 4530, 1260};
constexpr TwipRect SpeedBar{10800, 5760, 1455, 3165};
constexpr TwipRect SpeedUpButton{11640, 5760, 630, 285};
constexpr TwipRect SpeedDownButton{11640, 8640, 630, 285};
constexpr TwipRect SpeedSelectedSlider{11640, 7290, 600, 120};
constexpr TwipRect turnmute{12360, 7920, 1035, 885};
constexpr TwipRect ChooseGameButton{12480, 6000, 2055, 1755};
constexpr TwipRect ExitButton{13560, 7920, 1035, 885};
constexpr TwipRect Image1{0, 0, 3390, 9015};
constexpr TwipRect Image4{3360, 0, 11235, 2760};

// The interval picker beyond the right edge: values and their Tops.
constexpr int kPickerLeft = 18075;
constexpr int kPickerWidth = 405;
constexpr int kPickerHeight = 600;
constexpr std::array<int, 6> kPickerValues{2, 5, 9, 10, 15, 20};
constexpr std::array<int, 6> kPickerTops{2040, 2805, 3600, 4440, 5280, 6120};
constexpr TwipRect AutoCallSpeedBack{18000, 1920, 585, 4935};

}  // namespace bingo90_layout
