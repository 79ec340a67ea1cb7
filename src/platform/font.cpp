/*
 * Builds a QFont sized in whole pixels from points, never smaller than one pixel.
 */
#include "font.h"

#include <algorithm>
#include <cmath>

#include "twips.h"

namespace platform {

QFont fontOf(const QString& family, double points, bool bold) {
  QFont font(family);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointsToPixels(points)))));
  font.setBold(bold);
  return font;
}

}  // namespace platform
