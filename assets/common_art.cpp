/*
 * Describes the exit button and the program icon. The exit button goes through the kept artwork.
 * The icon is painted afresh each time it is asked for, at any size, by scaling its 256-unit
 * design through the pixel ratio.
 */
#include "common_art.h"

#include <QPixmap>

#include "artwork.h"
#include "painter.h"
#include "palette.h"

namespace art {
namespace {

// Each arm of the X is stroked first 14 wide in dark red, then 9 wide in white along the same
// line, leaving a dark rim of 2.5 on each side.
const Description kExitButton{
    {69, 59},
    {
        Shape{.rect = {0, 0, 69, 59}, .fill = vertical(hex(0xf25a55), hex(0xc91f22)), .edge = hex(0x7c0d10), .edgeWidth = 2},
        Shape{.rect = {4, 3, 61, 24}, .fill = vertical(white(110), white(0)), .radius = 6},
        Stroke{.points = {{21, 15}, {48, 44}}, .colour = hex(0x86101a), .width = 14},
        Stroke{.points = {{48, 15}, {21, 44}}, .colour = hex(0x86101a), .width = 14},
        Stroke{.points = {{21, 15}, {48, 44}}, .colour = Qt::white, .width = 9},
        Stroke{.points = {{48, 15}, {21, 44}}, .colour = Qt::white, .width = 9},
    }};

// Drawn at 256 pixels and painted at any size through the ratio.
constexpr int kIconDesignSize = 256;
const Description kProgramIcon{
    {kIconDesignSize, kIconDesignSize},
    {
        Shape{.rect = {8, 8, 240, 240}, .fill = radial(hex(0xff7a6e), hex(0xc2161d)), .edge = hex(0x7a0c12), .edgeWidth = 8,
              .kind = Shape::Kind::Ellipse},
        Shape{.rect = {60, 60, 136, 136}, .fill = radial(Qt::white, hex(0xe3ecf8)), .edge = hex(0x1b4fb0), .edgeWidth = 8,
              .kind = Shape::Kind::Ellipse},
        Text{.text = QStringLiteral("a"), .box = {72, 70, 112, 112}, .size = 150, .family = kLetterFace,
             .colour = hex(0x1b5fd0), .anchor = Text::Anchor::Ink},
        Shape{.rect = {52, 22, 110, 50}, .fill = vertical(white(150), white(0)), .kind = Shape::Kind::Ellipse},
    }};

}  // namespace

Artwork exitButton() { return artworkOf(kExitButton); }

QImage programIconImage(int size) {
  // A size of 32 gives a ratio of 32 / 256 = 0.125.
  QImage image = paint(kProgramIcon, static_cast<qreal>(size) / kIconDesignSize);
  // With the ratio set back to 1, the image's logical size equals its pixel size, size x size.
  image.setDevicePixelRatio(1);
  return image;
}

QIcon programIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(programIconImage(size)));
  return icon;
}

}  // namespace art
