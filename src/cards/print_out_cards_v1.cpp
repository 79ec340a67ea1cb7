#include "cards/print_out_cards_v1.h"

#include "cards/print_out_cards_v1_layout.h"

namespace layout = print_out_cards_v1_layout;
using card_sheet::cardBorder;
using card_sheet::cardFrame;
using card_sheet::cardRule;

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
      Shape1(cardBorder(Card1Fr, layout::kCards)),
      Shape2(cardBorder(Frame1, layout::kCards)),
      Shape3(cardBorder(Frame2, layout::kCards)),
      Shape4(cardBorder(Frame3, layout::kCards)),
      Line1(cardRule(Card1Fr, layout::kCards, 0)),
      Line2(cardRule(Card1Fr, layout::kCards, 1)),
      Line3(cardRule(Card1Fr, layout::kCards, 2)),
      Line4(cardRule(Card1Fr, layout::kCards, 3)),
      Line5(cardRule(Frame1, layout::kCards, 0)),
      Line6(cardRule(Frame1, layout::kCards, 1)),
      Line7(cardRule(Frame1, layout::kCards, 2)),
      Line8(cardRule(Frame1, layout::kCards, 3)),
      Line9(cardRule(Frame2, layout::kCards, 0)),
      Line10(cardRule(Frame2, layout::kCards, 1)),
      Line11(cardRule(Frame2, layout::kCards, 2)),
      Line12(cardRule(Frame2, layout::kCards, 3)),
      Line13(cardRule(Frame3, layout::kCards, 0)),
      Line14(cardRule(Frame3, layout::kCards, 1)),
      Line15(cardRule(Frame3, layout::kCards, 2)),
      Line16(cardRule(Frame3, layout::kCards, 3)),
      Card1Letter({&Card1Fr, &Frame1, &Frame2, &Frame3}, layout::kCards,
                  card_sheet::cellStyle(QColor(0xE0, 0xE0, 0xE0))) {}

void PrintOutCardsV1::Form_Load() {
  for (auto& cell : Card1Letter) cell->setBackColor(Qt::white);
}
