/*
 * Builds the menu's pictures as painter descriptions: a tiled wall with a shadowed title, five
 * lettered balloons and a prompt, and four glossy bars, each with its own lettering. Each
 * description is built once at namespace scope, and each public function hands its stored
 * description to artworkOf. The bars share one ground from barGround, and barLook appends the
 * lettering after it so that the text is painted over the gloss.
 */
#include "menu_art.h"

#include "artwork.h"
#include "painter.h"
#include "kit.h"
#include "palette.h"

namespace art::menu {
namespace {

// One balloon: the x of its centre, the body colour lit at the middle of the radial fill, and a
// darker shade used for the knot, the fill's rim and, darkened further, the letter's outline.
struct Balloon {
  qreal centreX;
  QColor colour;
  QColor shade;
  QString letter;
};

// A balloon on its string, the letter on it.
std::vector<Element> balloon(const Balloon& b) {
  const qreal x = b.centreX;
  const QRectF body(x - 37, 80, 74, 88);
  // Elements paint bottom up, so the string goes first and the body then covers the knot's tip at
  // y 163. The letter's box is the body inset by 6 across and 10 down, so for centreX 129.5 it
  // spans x 98.5 to 160.5 and y 90 to 158.
  return {
      Stroke{.points = {{x, 170}, {x - 6, 177}, {x + 6, 184}, {x - 2, 191}}, .colour = white(230), .width = 1.6,
             .smooth = true},
      Polygon{.points = {{x - 6, 173}, {x + 6, 173}, {x, 163}}, .fill = solid(b.shade)},
      Shape{.rect = body, .fill = radial(b.colour.lighter(135), b.shade), .edge = Qt::white, .edgeWidth = 2.5,
            .kind = Shape::Kind::Ellipse},
      Shape{.rect = {x - 27, 90, 11, 17}, .fill = vertical(white(170), white(20)), .kind = Shape::Kind::Ellipse},
      Text{.text = b.letter, .box = body.adjusted(6, 10, -6, -10), .size = 56, .family = kLetterFace,
           .outline = b.shade.darker(130), .outlineWidth = 2.5, .anchor = Text::Anchor::Ink},
  };
}

Description backgroundLook() {
  // The wall's elements fill the list first, so everything added later lies on top of the tiles.
  Description d{{659, 531}, tiledWall({659, 531})};
  // Appends in order, which keeps the bottom-up paint order of each added group.
  auto add = [&](std::vector<Element> elements) { d.elements.insert(d.elements.end(), elements.begin(), elements.end()); };
  // The title is painted twice: a translucent black copy 3 pixels lower as a shadow, then the
  // red-outlined copy over it.
  add({
      Shape{.rect = {18, 4, 623, 236}, .fill = solid(hex(0x0b2c6e, 110)), .radius = 26},
      Text{.text = QStringLiteral("Quivlo Alphabet"), .box = {0, 13, 659, 62}, .size = 66, .family = kLetterFace,
           .colour = black(70), .outline = black(70), .outlineWidth = 5, .anchor = Text::Anchor::Ink},
      Text{.text = QStringLiteral("Quivlo Alphabet"), .box = {0, 10, 659, 62}, .size = 66, .family = kLetterFace,
           .outline = palette::kTitleRed, .outlineWidth = 4.5, .anchor = Text::Anchor::Ink},
  });
  // The centres are 100 apart, so the 74-wide bodies leave 26 pixels between neighbours. The row
  // is centred: 129.5 - 37 = 92.5 on the left and 659 - (529.5 + 37) = 92.5 on the right.
  const Balloon balloons[] = {
      {129.5, hex(0x1f66e0), hex(0x123f9c), QStringLiteral("B")},
      {229.5, hex(0x36bb48), hex(0x1d7d2c), QStringLiteral("I")},
      {329.5, hex(0xeb3b40), hex(0xa81c22), QStringLiteral("N")},
      {429.5, hex(0xffcf2e), hex(0xd08a00), QStringLiteral("G")},
      {529.5, hex(0xff72b6), hex(0xc9347f), QStringLiteral("O")},
  };
  for (const Balloon& b : balloons) add(balloon(b));
  // The prompt's box starts at y 198, below the balloon strings, which end at y 191.
  add({
      Text{.text = QStringLiteral("Please choose your bingo game."), .box = {20, 198, 619, 36}, .size = 34,
           .family = kLetterFace, .outline = palette::kDeepBlue, .outlineWidth = 3.5, .anchor = Text::Anchor::Ink},
  });
  return d;
}

// A bar's colours: the top and bottom of its vertical fill, and the edge that frames the bar and
// outlines its lettering.
struct Bar {
  QColor top;
  QColor bottom;
  QColor edge;
};

// A glossy 379 x 62 bar in the bar's colours.
std::vector<Element> barGround(const Bar& bar) {
  return {
      Shape{.rect = {0, 0, 379, 62}, .fill = vertical(bar.top, bar.bottom), .edge = bar.edge, .edgeWidth = 2.5},
      Shape{.rect = {4, 4, 371, 25}, .fill = vertical(white(120), white(10)), .radius = 6},
      Shape{.rect = {2.5, 2.5, 374, 57}, .radius = 3, .edge = white(90), .edgeWidth = 1},
  };
}

Description barLook(const Bar& bar, std::vector<Element> lettering) {
  Description d{{379, 62}, barGround(bar)};
  d.elements.insert(d.elements.end(), lettering.begin(), lettering.end());
  return d;
}

// Each bar is defined before the descriptions below that read its edge, because objects at
// namespace scope in one file are built in the order they are defined.
const Bar kGreen{hex(0x72d86a), hex(0x2b9a33), hex(0x17631d)};
const Bar kBlue{hex(0x5aa2ff), hex(0x1d5bcc), hex(0x0f3a8a)};
const Bar kPurple{hex(0xb07ae8), hex(0x6a2db3), hex(0x431a78)};
const Bar kOlive{hex(0xd8c94e), hex(0x978a16), hex(0x5b520a)};

const Description kBackground = backgroundLook();

// The words sit in the box from x 10 to 302 and the sample letters in the box from 302 to 370. The
// samples are turned 14 degrees against the clock, and shrinkToFit scales down any text too wide
// for its box.
const Description kLowerCaseLetters = barLook(
    kGreen, {
                Text{.text = QStringLiteral("lower case letters"), .box = {10, 6, 292, 50}, .size = 36,
                     .family = kLetterFace, .outline = kGreen.edge, .outlineWidth = 1.5},
                Text{.text = QStringLiteral("abc"), .box = {302, 8, 68, 46}, .size = 28, .family = kLetterFace,
                     .colour = hex(0xfff27a), .outline = kGreen.edge, .outlineWidth = 2.5, .angle = -14},
            });

const Description kUpperCaseLetters = barLook(
    kBlue, {
               Text{.text = QStringLiteral("UPPER CASE LETTERS"), .box = {10, 6, 292, 50}, .size = 30,
                    .family = kLetterFace, .outline = palette::kTitleRed, .outlineWidth = 2.5},
               Text{.text = QStringLiteral("ABC"), .box = {302, 8, 68, 46}, .size = 26, .family = kLetterFace,
                    .colour = hex(0xfff27a), .outline = palette::kTitleRed, .outlineWidth = 2.5, .angle = -14},
           });

// One line of words over nearly the whole bar, from x 12 to 367.
const Description kKindergartenDolchWords = barLook(
    kPurple, {
                 Text{.text = QStringLiteral("Kindergarten Dolch Words"), .box = {12, 6, 355, 50}, .size = 34,
                      .family = kLetterFace, .outline = kPurple.edge, .outlineWidth = 1.5},
             });

const Description kPrintCardButton = barLook(
    kOlive, {
                Text{.text = QStringLiteral("Print Bingo Cards"), .box = {12, 6, 355, 50}, .size = 36,
                     .family = kLetterFace, .outline = kOlive.edge, .outlineWidth = 1.5},
            });

}  // namespace

// Each call paints its stored description through artworkOf. The description itself is built only
// once.
Artwork background() { return artworkOf(kBackground); }
Artwork lowerCaseLetters() { return artworkOf(kLowerCaseLetters); }
Artwork upperCaseLetters() { return artworkOf(kUpperCaseLetters); }
Artwork kindergartenDolchWords() { return artworkOf(kKindergartenDolchWords); }
Artwork printCardButton() { return artworkOf(kPrintCardButton); }

}  // namespace art::menu
