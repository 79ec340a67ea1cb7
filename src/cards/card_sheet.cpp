#include "cards/card_sheet.h"

namespace card_sheet {

platform::LabelStyle frameStyle() {
  // The system's window and window-text colours.
  return {.fontName = QStringLiteral("Arial"), .fontSize = 12, .bold = true, .foreColor = Qt::black,
          .backColor = QColor(Qt::white)};
}

platform::Frame cardFrame(platform::Container& window, const Geometry& g, int card) {
  return platform::Frame(window, g.frames.at(static_cast<size_t>(card)), QStringLiteral("Zerozizi Vuvud"),
                         frameStyle());
}

platform::Shape cardBorder(platform::Frame& frame, const Geometry& g) { return platform::Shape(frame, g.border); }

platform::Line cardRule(platform::Frame& frame, const Geometry& g, int rule) {
  const Rule r = ruleOf(g, rule);
  return platform::Line(frame, r.x1, r.y1, r.x2, r.y2);
}

platform::LabelStyle cellStyle(std::optional<QColor> back) {
  return {.fontName = QStringLiteral("Times New Roman"), .fontSize = 48, .bold = true, .foreColor = Qt::black,
          .backColor = back, .alignment = Qt::AlignCenter};
}

Cells::Cells(const std::array<platform::Frame*, kCards>& frames, const Geometry& g, const platform::LabelStyle& style) {
  for (int k = 0; k < kCells; ++k) {
    const Spot spot = spotOf(k);
    const TwipRect place{g.columns.at(static_cast<size_t>(spot.column)), g.rows.at(static_cast<size_t>(spot.row)),
                         g.cellWidth, g.cellHeight};
    cells_.push_back(
        std::make_unique<platform::Label>(*frames.at(static_cast<size_t>(spot.card)), place, QStringLiteral("?"), style));
  }
}

}  // namespace card_sheet
