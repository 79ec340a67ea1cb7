/*
 * Describes the card maker's background and its two picture buttons, and hands each to artworkOf
 * so it is painted once and kept. The background lists plain grout, then the tilted tile field,
 * then the left panel, in that order. pictureButton builds both buttons from one layout that
 * differs only in colours and words.
 */
#include "cards_art.h"

#include <cmath>
#include <numbers>

#include "kit.h"
#include "artwork.h"
#include "painter.h"
#include "palette.h"

namespace art::cards {
namespace {

constexpr QSize kBackgroundSize{981, 602};
constexpr qreal kPanelWidth = 218;
constexpr qreal kBevel = 9;

const QColor kPanelTop = hex(0x2f74dc);
const QColor kPanelBottom = hex(0x1d56b8);
const QColor kBevelLight = hex(0x6aa5f2);
const QColor kBevelDark = hex(0x0f3479);

// The tiles behind the cards: squares of `side` with `gap` of grout, the
// whole field turned by `angle` degrees about the panel's top-right corner.
constexpr qreal kTileSide = 44;
constexpr qreal kTileGap = 5;
constexpr qreal kTileAngle = 18;

std::vector<Element> tiltedTiles() {
  // Degrees to radians: 18 degrees gives about 0.314, so a column step runs along (0.951, 0.309)
  // and a row step along (-0.309, 0.951), at right angles to it.
  const qreal turn = kTileAngle * std::numbers::pi / 180;
  const QPointF across(std::cos(turn), std::sin(turn));
  const QPointF down(-std::sin(turn), std::cos(turn));
  const QPointF origin(kPanelWidth, 0);
  // Centres lie 44 + 5 = 49 apart, which leaves the 5-unit gap of grout between neighbouring
  // squares.
  const qreal pitch = kTileSide + kTileGap;
  const qreal half = kTileSide / 2;
  const QRectF wanted = QRectF(QPointF(kPanelWidth, 0), QSizeF(kBackgroundSize)).adjusted(-pitch, -pitch, pitch, pitch);

  std::vector<Element> tiles;
  for (int row = -20; row <= 20; ++row) {
    for (int column = -5; column <= 25; ++column) {
      // For row 0, column 1 the centre is (218 + 46.6, 15.1). The loop bounds reach past every
      // corner of the wanted region, so the contains test alone decides which tiles are kept.
      const QPointF centre = origin + across * (column * pitch) + down * (row * pitch);
      if (!wanted.contains(centre)) continue;
      // With a negative sum, % yields -1, which still counts as the second fill, so the checker
      // pattern runs on unbroken across row or column zero.
      const bool light = (row + column) % 2 == 0;
      tiles.push_back(Polygon{
          .points = {centre + (-across - down) * half, centre + (across - down) * half, centre + (across + down) * half,
                     centre + (-across + down) * half},
          .fill = light ? vertical(palette::kWallTileA, palette::kWallTileB)
                        : vertical(palette::kWallTileC, palette::kWallTileD),
          .edge = white(40),
          .edgeWidth = 1});
    }
  }
  return tiles;
}

// The panel down the left side, its right edge bevelled: a light rim, then
// a darker slope down to the tiles.
std::vector<Element> leftPanel() {
  // The light rim is a 2-wide line centred at x = 208, just left of the 9-wide bevel from 209 to
  // 218. The closing dark line at 217.5 fills exactly the last unit column.
  const qreal h = kBackgroundSize.height();
  return {
      Shape{.rect = {0, 0, kPanelWidth, h}, .fill = vertical(kPanelTop, kPanelBottom)},
      Stroke{.points = {{kPanelWidth - kBevel - 1, 0}, {kPanelWidth - kBevel - 1, h}}, .colour = kBevelLight,
             .width = 2},
      Polygon{.points = {{kPanelWidth - kBevel, 0}, {kPanelWidth, 0}, {kPanelWidth, h}, {kPanelWidth - kBevel, h}},
              .fill = horizontal(hex(0x1a4ea6), kBevelDark)},
      Stroke{.points = {{kPanelWidth - 0.5, 0}, {kPanelWidth - 0.5, h}}, .colour = hex(0x081f4c), .width = 1},
  };
}

const Description kBackground{
    kBackgroundSize,
    std::vector<Element>{Shape{.rect = whole(kBackgroundSize), .fill = solid(palette::kWallGrout)}} +
        tiltedTiles() + leftPanel()};

// A square 171 x 54 button with a raised edge and its words on two lines.
Description pictureButton(Fill face, QColor edge, QColor outline, const QString& words) {
  // The edge colour fills the whole button and the face is inset by 2, so a 2-unit rim shows round
  // it. The white stroke runs up the left side and along the top.
  return {{171, 54},
          {
              Shape{.rect = {0, 0, 171, 54}, .fill = solid(edge)},
              Shape{.rect = {2, 2, 167, 50}, .fill = face, .radius = 3},
              Stroke{.points = {{3, 51}, {3, 3}, {168, 3}}, .colour = white(120), .width = 1.5},
              gloss({4, 4, 163, 20}, 3, 80),
              Text{.text = words, .box = {5, 3, 161, 48}, .size = 23, .family = kLetterFace, .outline = outline,
                   .outlineWidth = 1.5, .lineSpacing = 0.82},
          }};
}

const Description kGenerateCardButton2 = pictureButton(vertical(hex(0x4a94f5), hex(0x1b55c2)), hex(0x0c2f75),
                                                       hex(0x0b2c72), QStringLiteral("Generate\nBingo Cards"));
const Description kPrintOutCardButton = pictureButton(vertical(hex(0x6ddc6a), hex(0x23923a)), hex(0x0f5a1e),
                                                      hex(0x0d4a18), QStringLiteral("Print Out\nBingo Cards"));

}  // namespace

Artwork background() { return artworkOf(kBackground); }
Artwork generateCardButton2() { return artworkOf(kGenerateCardButton2); }
Artwork printOutCardButton() { return artworkOf(kPrintOutCardButton); }

}  // namespace art::cards
