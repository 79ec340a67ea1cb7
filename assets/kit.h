#pragma once

// Element lists that several descriptions share.

#include "painter.h"
#include "palette.h"

namespace art {

// The wall of blue tiles behind a whole window, its first column of tiles at `left`.
inline std::vector<Element> tiledWall(QSize size, qreal left = 0) {
  const QRectF all(QPointF(0, 0), QSizeF(size));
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

// The elements of the first list followed by those of the second.
inline std::vector<Element> operator+(std::vector<Element> first, const std::vector<Element>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace art
