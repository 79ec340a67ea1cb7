#pragma once

#include <array>

#include "platform/twips.h"

// Places and sizes of the sight-word caller, in twips, as laid out before its
// Load moves anything.
namespace word_caller_layout {

using platform::TwipRect;

constexpr int kClientWidth = 14640;
constexpr int kClientHeight = 9000;

// Stores and state labels; Load hides them.
constexpr TwipRect WordList{7440, 7200, 735, 1620};
constexpr TwipRect CalledWordList{8280, 7200, 735, 1620};
constexpr TwipRect Label1{9120, 8040, 975, 375};
constexpr TwipRect Label2{9120, 8400, 975, 375};
constexpr TwipRect numcount{3480, 600, 375, 375};
constexpr TwipRect CountdownTimelbl{5160, 7080, 375, 255};
constexpr TwipRect AutoTimerInterval{5640, 7080, 1095, 255};
constexpr TwipRect countdowninterval{11160, 480, 2055, 495};

// The current and previous word, and the number of calls.
constexpr TwipRect CurrentWord{120, 600, 3015, 3075};
constexpr int kCurrentWordStartLeft = 150;  // member 0 as laid out
constexpr TwipRect PreviousWord{120, 4200, 3015, 1290};
constexpr TwipRect CallCount{4050, 400, 1245, 720};
constexpr int kCurrentWordCount = 54;   // 0 start, 1..52 words, 53 hidden
constexpr int kPreviousWordCount = 54;
constexpr int kCallCountCount = 53;     // "0".."52"
constexpr int kHiddenWordPicture = 53;

// The board: seven columns, eight rows, the last row holding three banners
// at its right end.
constexpr int kBoardLeft = 3480;
constexpr int kBoardTop = 1200;
constexpr int kBannerPitchX = 1560;
constexpr int kBannerPitchY = 840;
constexpr int kBannerWidth = 1500;
constexpr int kBannerHeight = 765;
constexpr int kBannerCount = 52;
constexpr int kBoardColumns = 7;
constexpr int kFullRowBanners = 49;   // rows 0 to 6
constexpr int kLastRowFirstColumn = 4;
constexpr TwipRect bannerPlace(int k) {
  const int column = k < kFullRowBanners ? k % kBoardColumns : kLastRowFirstColumn + (k - kFullRowBanners);
  const int row = k < kFullRowBanners ? k / kBoardColumns : kFullRowBanners / kBoardColumns;
  return {kBoardLeft + kBannerPitchX * column, kBoardTop + kBannerPitchY * row, kBannerWidth, kBannerHeight};
}
constexpr TwipRect WordAreCalledBanner{6070, 0, 4815, 1110};

// Automatic calling.
constexpr TwipRect countdownnumber{13395, 480, 810, 495};
constexpr int kCountdownStartLeft = 13440;  // member 0 as laid out
constexpr int kCountdownCount = 21;         // "00".."20"
constexpr TwipRect AutoCallCountInterval{4920, 8160, 825, 750};
constexpr int kIntervalCount = 19;          // 2..20 seconds
constexpr int kSpeedSettingTop = 7520;
constexpr int kSpeedSettingWidth = 120;
constexpr int kSpeedSettingHeight = 480;
constexpr int kSliderTop = 7440;
// The Left of the tick of each interval, 2 seconds first; the thumb takes the
// Left of the tick it covers.
constexpr std::array<int, kIntervalCount> SpeedSliderTable{4120, 4260, 4400, 4530, 4670, 4800, 4930,
                                                           5070, 5210, 5340, 5480, 5610, 5750, 5880,
                                                           6020, 6150, 6280, 6420, 6550};
constexpr TwipRect speedSettingPlace(int k) {
  return {SpeedSliderTable[static_cast<std::size_t>(k)], kSpeedSettingTop, kSpeedSettingWidth, kSpeedSettingHeight};
}
constexpr TwipRect SpeedSelectedSlider{5760, 7440, 120, 600};
constexpr TwipRect V42SpeedBar{3480, 7440, 3840, 1590};
constexpr TwipRect SpeedUpButton{3480, 7440, 615, 615};
constexpr TwipRect SpeedDownButton{6705, 7440, 615, 615};
constexpr TwipRect AutoCallTimerBack{11040, 0, 3315, 1140};
constexpr TwipRect TurnAutoCallerButton{1800, 7800, 1485, 1005};

// Picture buttons and panels.
constexpr TwipRect CallALetterButton{360, 5640, 2685, 945};
constexpr TwipRect RepeatLastCall{360, 6720, 2685, 945};
constexpr TwipRect ResetGame{120, 7800, 1485, 1005};
constexpr TwipRect WordsWhenCalledButton{120, 2520, 3015, 1005};
constexpr TwipRect turnmute{12240, 8040, 1035, 885};
constexpr TwipRect ExitButton{13440, 8040, 1035, 885};
constexpr TwipRect Image1{0, 0, 3390, 9015};
constexpr TwipRect NumberCalledBack{3380, 0, 2565, 1140};

}  // namespace word_caller_layout
