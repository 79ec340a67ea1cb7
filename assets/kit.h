#pragma once

// Element lists that several descriptions share.

#include "painter.h"
#include "palette.h"

namespace art {

// The rectangle of a whole picture.
inline QRectF whole(QSize size) { return QRectF(QPointF(0, 0), QSizeF(size)); }

// The wall of blue tiles behind a whole window, its first column of tiles at `left`.
inline std::vector<Element> tiledWall(QSize size, qreal left = 0) {
  const QRectF all = whole(size);
  return {
      Shape{.rect = all, .fill = solid(palette::kWallGrout)},
      Pattern{.kind = Pattern::Kind::Tiles, .area = all.adjusted(left, 0, 0, 0), .cell = {40, 40}, .gap = 4, .cellRadius = 7,
              .first = vertical(palette::kWallTileA, palette::kWallTileB),
              .second = vertical(palette::kWallTileC, palette::kWallTileD)},
  };
}

// A soft white sheen over the top of a button or tile.
inline Shape gloss(QRectF rect, qreal radius, int alpha = 110) {
  return Shape{.rect = rect, .fill = vertical(white(alpha), white(0)), .radius = radius};
}

// A rounded tile with its edge, on a ground of the colour it sits on.
inline std::vector<Element> tileOn(QColor ground, QSize size, Fill fill, QColor edge, qreal radius) {
  return {
      Shape{.rect = whole(size), .fill = solid(ground)},
      Shape{.rect = whole(size).adjusted(0.5, 0.5, -0.5, -0.5), .fill = fill, .radius = radius, .edge = edge,
            .edgeWidth = 1.5},
  };
}

// A rounded, glossy button with transparent corners.
inline std::vector<Element> button(QSize size, Fill fill, QColor edge, qreal radius) {
  return {
      Shape{.rect = whole(size).adjusted(0.5, 0.5, -0.5, -0.5), .fill = fill, .radius = radius, .edge = edge,
            .edgeWidth = 2},
      gloss({5, 4, size.width() - 10.0, size.height() * 0.4}, radius - 4),
  };
}

// White letters with an outline, their inked shape centred in the box and
// `capHeight` the height of a capital.
inline Text lettering(const QString& text, QRectF box, qreal capHeight, QColor outline, qreal outlineWidth) {
  return Text{.text = text, .box = box, .size = capHeight, .family = kLetterFace, .outline = outline,
              .outlineWidth = outlineWidth, .anchor = Text::Anchor::Ink, .sizing = Text::Sizing::CapHeight};
}

// A caller's 226 x 601 navy left panel: the current call's heading in pink in
// `currentBox`, the last call's in green in `lastBox`.
inline Description callerPanel(const QString& current, QRectF currentBox, const QString& last, QRectF lastBox) {
  auto heading = [](const QString& text, QRectF box, QColor colour, QColor outline) {
    return Text{.text = text, .box = box, .size = 20, .family = kLetterFace, .colour = colour, .outline = outline,
                .outlineWidth = 1.5, .anchor = Text::Anchor::Ink, .sizing = Text::Sizing::CapHeight};
  };
  return {{226, 601},
          {
              Shape{.rect = {0, 0, 226, 601}, .fill = solid(palette::kPanel)},
              Stroke{.points = {{225, 0}, {225, 601}}, .colour = palette::kPanelEdge, .width = 2},
              heading(current, currentBox, hex(0xff80bf), hex(0x4a1036)),
              heading(last, lastBox, hex(0x72e27c), hex(0x0d3a14)),
          }};
}

// The elements of the first list followed by those of the second.
inline std::vector<Element> operator+(std::vector<Element> first, const std::vector<Element>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace art
