/*
 * Builds the print sheet. The layout's card geometry first yields four card frames, and then the
 * outlines and the letter cells are laid over those same four frames, in that order.
 */
#include "cards/print_out_cards_v1.h"

#include "cards/print_out_cards_v1_layout.h"

namespace layout = print_out_cards_v1_layout;
using card_sheet::cardFrame;

PrintOutCardsV1::PrintOutCardsV1()
    : Form(kName, {.caption = QStringLiteral("Print Out Cards - Zerozizi Vuvud"),
                   .clientWidth = layout::kClientWidth,
                   .clientHeight = layout::kClientHeight,
                   .minimizeBox = false,
                   .background = {}}),
      Card1Fr(cardFrame(*this, layout::kCards, 0)),
      Frame1(cardFrame(*this, layout::kCards, 1)),
      Frame2(cardFrame(*this, layout::kCards, 2)),
      Frame3(cardFrame(*this, layout::kCards, 3)),
      outlines({&Card1Fr, &Frame1, &Frame2, &Frame3}, layout::kCards),
      Card1Letter({&Card1Fr, &Frame1, &Frame2, &Frame3}, layout::kCards,
                  card_sheet::cellStyle(QColor(0xE0, 0xE0, 0xE0))) {}

void PrintOutCardsV1::Form_Load() {
  // The cells are built light grey and turn white only here, on Load.
  for (auto& cell : Card1Letter) cell->setBackColor(Qt::white);
}
