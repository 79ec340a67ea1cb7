#pragma once

#include "cards/card_sheet.h"
#include "platform/twips.h"

// Places and sizes of the print sheet, in twips: the card maker's four cards
// larger, two by two, to fill one page.
namespace print_out_cards_v1_layout {

using platform::TwipRect;

constexpr int kClientWidth = 11670;
constexpr int kClientHeight = 11100;

// The two rows of cards overlap by 15 twips.
constexpr card_sheet::Geometry kCards{
    .frames = {TwipRect{0, 0, 5655, 5535}, TwipRect{5880, 0, 5655, 5535}, TwipRect{0, 5520, 5655, 5535},
               TwipRect{5880, 5520, 5655, 5535}},
    .border = {120, 360, 5415, 5055},
    .columnRules = {1920, 3720},
    .columnRuleTop = 360,
    .columnRuleBottom = 5400,
    .rowRules = {2040, 3720},
    .rowRuleLeft = 120,
    .rowRuleRight = 5520,
    .columns = {240, 2040, 3840},
    .rows = {480, 2160, 3840},
    .cellWidth = 1575,
    .cellHeight = 1455,
};

}  // namespace print_out_cards_v1_layout
