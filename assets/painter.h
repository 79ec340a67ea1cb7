#pragma once

// The one painter of the program's pictures. A picture is described as data:
// its pixel size and a list of elements, painted in order from the bottom up.
// A group of pictures is one or more looks and a text per member; the look
// whose member list holds the member is painted with the member's text.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <variant>
#include <vector>

namespace art {

// A colour or a two-colour gradient.
struct Fill {
  enum class Kind { Solid, Vertical, Horizontal, Radial };
  QColor from = Qt::transparent;  // the top, the left or the centre
  QColor to = Qt::transparent;    // the bottom, the right or the rim
  Kind kind = Kind::Solid;
};

inline Fill solid(QColor colour) { return {colour, colour, Fill::Kind::Solid}; }
inline Fill vertical(QColor top, QColor bottom) { return {top, bottom, Fill::Kind::Vertical}; }
inline Fill horizontal(QColor left, QColor right) { return {left, right, Fill::Kind::Horizontal}; }
inline Fill radial(QColor centre, QColor rim) { return {centre, rim, Fill::Kind::Radial}; }

// A rectangle (rounded if radius > 0), an ellipse or an open arc. A cut shape
// clears what lies below it to transparent.
struct Shape {
  enum class Kind { Rect, Ellipse, Arc };
  QRectF rect = {};
  Fill fill = {};
  qreal radius = 0;
  QColor edge = Qt::transparent;
  qreal edgeWidth = 0;
  Kind kind = Kind::Rect;
  qreal startAngle = 0;  // degrees, counter-clockwise from three o'clock (arcs)
  qreal spanAngle = 0;
  bool cut = false;
};

// A line through points, solid or dashed, optionally with an outline.
struct Stroke {
  std::vector<QPointF> points = {};
  QColor colour = Qt::black;
  qreal width = 1;
  QColor outline = Qt::transparent;
  qreal outlineWidth = 0;
  qreal dash = 0;  // length of each dash and gap; 0 draws a solid line
  bool smooth = false;  // a curve through the midpoints instead of straight segments
};

// A closed, filled polygon such as an arrow, a horn or a triangle.
struct Polygon {
  std::vector<QPointF> points = {};
  Fill fill = {};
  QColor edge = Qt::transparent;
  qreal edgeWidth = 0;
};

// Lines of text. "%1" in the text stands for the member's text, '\n' breaks a
// line, and text inside [brackets] is painted in the accent colour.
struct Text {
  // Where the text sits in its box: its lines' metrics centred, its inked
  // shape centred, or its inked shape centred across with the first line's
  // baseline on the bottom of the box.
  enum class Anchor { Metrics, Ink, Baseline };
  // What the size measures: the em, the height of a capital or of an "x".
  enum class Sizing { Em, CapHeight, XHeight };

  QString text = {};
  QRectF box = {};
  qreal size = 20;
  QString family = QStringLiteral("Liberation Sans");
  bool bold = true;
  QColor colour = Qt::white;
  QColor accent = Qt::white;
  QColor outline = Qt::transparent;
  qreal outlineWidth = 0;  // how far the outline reaches out of the letters
  QColor accentOutline = Qt::transparent;  // when transparent, the accent takes the outline colour
  Anchor anchor = Anchor::Metrics;
  Sizing sizing = Sizing::Em;
  qreal lineSpacing = 1.0;  // times the font's line height
  qreal angle = 0;          // degrees, clockwise, about the box's centre
  bool shrinkToFit = true;  // scale down a text larger than its box
};

// A repeated pattern over an area (clipped to a rounded rectangle).
struct Pattern {
  // Tiles: a checkerboard of rounded cells in the two fills, `gap` apart.
  // Marble: `count` soft random veins in the first fill's colour.
  // Stripes: diagonal bands `cell.width` wide every `cell.height`.
  // Dots: circles `cell.width` across on a grid `cell.height` apart, rows offset.
  enum class Kind { Tiles, Marble, Stripes, Dots };
  Kind kind = Kind::Tiles;
  QRectF area = {};
  qreal radius = 0;
  QSizeF cell = {};
  qreal gap = 0;
  qreal cellRadius = 0;
  Fill first = {};
  Fill second = {};
  int count = 0;
  unsigned seed = 1;
};

using Element = std::variant<Shape, Stroke, Polygon, Text, Pattern>;

// One picture: its size in pixels at a ratio of 1 and its elements, bottom first.
// Pixels that no element covers stay transparent.
struct Description {
  QSize size = {};
  std::vector<Element> elements = {};
};

// The look of some members of a group; no members listed means every member.
struct Look {
  std::vector<int> members = {};
  Description description = {};
};

// A group of pictures: the text of each member and the looks, the first look
// that holds a member being the one it is painted with.
struct GroupDescription {
  std::vector<QString> texts = {};
  std::vector<Look> looks = {};

  int count() const { return static_cast<int>(texts.size()); }
};

// Paints a description at a device pixel ratio: the image has size * ratio
// pixels and carries the ratio. `text` replaces "%1" in its texts.
QImage paint(const Description& description, qreal devicePixelRatio, const QString& text = {});

// Paints member `member` of a group; a null image for a member it does not have.
QImage paint(const GroupDescription& group, int member, qreal devicePixelRatio);

// The look a member of the group is painted with, or null if none holds it.
const Description* lookOf(const GroupDescription& group, int member);

}  // namespace art
