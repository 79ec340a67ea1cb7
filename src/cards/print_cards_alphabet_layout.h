#pragma once

#include "cards/card_sheet.h"
#include "platform/twips.h"

// Places and sizes of the card maker, in twips.
namespace print_cards_alphabet_layout {

using platform::TwipRect;

constexpr int kClientWidth = 14655;
constexpr int kClientHeight = 8955;

constexpr TwipRect GameList{240, 240, 2775, 2490};
constexpr TwipRect GenerateCardButton2{360, 5640, 2565, 810};
constexpr TwipRect PrintOutCardButton{360, 6600, 2565, 810};
constexpr TwipRect ExitButton{1080, 7800, 1035, 885};

// Two rows of cards that overlap by 15 twips; the lower row's bottom edge
// reaches 60 twips below the client area.
constexpr card_sheet::Geometry kCards{
    .frames = {TwipRect{3720, 120, 4575, 4455}, TwipRect{9480, 120, 4575, 4455}, TwipRect{3720, 4560, 4575, 4455},
               TwipRect{9480, 4560, 4575, 4455}},
    .border = {120, 360, 4335, 3975},
    .columnRules = {1560, 3000},
    .columnRuleTop = 360,
    .columnRuleBottom = 4320,
    .rowRules = {1680, 3000},
    .rowRuleLeft = 120,
    .rowRuleRight = 4440,
    .columns = {240, 1680, 3120},
    .rows = {480, 1800, 3120},
    .cellWidth = 1215,
    .cellHeight = 1095,
};

// State kept beyond the right edge.
constexpr TwipRect LetterList{15360, 1080, 855, 3570};
constexpr TwipRect GameTypeLBL{15120, 240, 1215, 255};

}  // namespace print_cards_alphabet_layout
