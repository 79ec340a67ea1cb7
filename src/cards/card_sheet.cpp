/*
 * Builds the widgets that the card_sheet header declares: a card's captioned frame, the border and
 * four rules inside every frame, and the 36 cell labels. Each takes its places from a Geometry, so
 * the same code lays out the card maker's cards and the print sheet's larger ones. The frames must
 * exist before Outlines and Cells are made, since both place their widgets inside them.
 */
#include "cards/card_sheet.h"

namespace card_sheet {

namespace {

// The caption of every card frame is Arial 12 bold, black on white.
platform::LabelStyle frameStyle() {
  // The system's window and window-text colours.
  return {.fontName = QStringLiteral("Arial"), .fontSize = 12, .bold = true, .foreColor = Qt::black,
          .backColor = QColor(Qt::white)};
}

// Rules 0 and 1 are vertical, at columnRules[r] from columnRuleTop to columnRuleBottom; rules 2
// and 3 are horizontal, at rowRules[r - 2].
platform::Line rule(platform::Frame* frame, const Geometry& g, int r) {
  const Rule at = ruleOf(g, r);
  return platform::Line(*frame, at.x1, at.y1, at.x2, at.y2);
}

}  // namespace

// at() throws std::out_of_range for a card outside 0 to 3 instead of reading past the array.
platform::Frame cardFrame(platform::Container& window, const Geometry& g, int card) {
  return platform::Frame(window, g.frames.at(static_cast<size_t>(card)), QStringLiteral("Zerozizi Vuvud"),
                         frameStyle());
}

Outlines::Outlines(const Frames& f, const Geometry& g)
    : Shape1(*f[0], g.border),
      Shape2(*f[1], g.border),
      Shape3(*f[2], g.border),
      Shape4(*f[3], g.border),
      Line1(rule(f[0], g, 0)), Line2(rule(f[0], g, 1)), Line3(rule(f[0], g, 2)), Line4(rule(f[0], g, 3)),
      Line5(rule(f[1], g, 0)), Line6(rule(f[1], g, 1)), Line7(rule(f[1], g, 2)), Line8(rule(f[1], g, 3)),
      Line9(rule(f[2], g, 0)), Line10(rule(f[2], g, 1)), Line11(rule(f[2], g, 2)), Line12(rule(f[2], g, 3)),
      Line13(rule(f[3], g, 0)), Line14(rule(f[3], g, 1)), Line15(rule(f[3], g, 2)), Line16(rule(f[3], g, 3)) {}

platform::LabelStyle cellStyle(std::optional<QColor> back) {
  return {.fontName = QStringLiteral("Times New Roman"), .fontSize = 48, .bold = true, .foreColor = Qt::black,
          .backColor = back, .alignment = Qt::AlignCenter};
}

// For example, k = 10 gives card 1 (the second card) and index 1, which is read backwards as
// reading position 7: row 2, column 1, so the cell is placed at columns[1], rows[2].
Cells::Cells(const Frames& frames, const Geometry& g, const platform::LabelStyle& style) {
  for (int k = 0; k < kCells; ++k) {
    const Spot spot = CardSheet(k);
    const TwipRect place{g.columns.at(static_cast<size_t>(spot.column)), g.rows.at(static_cast<size_t>(spot.row)),
                         g.cellWidth, g.cellHeight};
    cells_.push_back(
        std::make_unique<platform::Label>(*frames.at(static_cast<size_t>(spot.card)), place, QStringLiteral("?"), style));
  }
}

}  // namespace card_sheet
