/*
 * Paints pictures described as data into images. paint sizes a transparent image from the
 * description and the device ratio, then visits each element in order and sends it to the draw
 * overload for its type; only Text also receives the member's text. Fills become brushes over a
 * rectangle, so each gradient spans its own shape. Text is laid out as outline paths at a fixed
 * 200-pixel size, then scaled and placed in its box. A group is painted by finding the first look
 * that holds the member and painting it with that member's text.
 */
#include "painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <random>
#include <type_traits>

namespace art {
namespace {

// Fonts are laid out at this pixel size and the outlines scaled to the size
// asked for, so sizes need not be whole pixels.
constexpr int kLayoutPixels = 200;

// Each gradient runs across the given rectangle. The radial radius is half the diagonal so that
// the rim colour reaches the corners: for a 74 x 88 ellipse it is 0.5 * hypot(74, 88), about 57.5.
QBrush brushFor(const Fill& fill, const QRectF& rect) {
  switch (fill.kind) {
    case Fill::Kind::Solid:
      return QBrush(fill.from);
    case Fill::Kind::Vertical: {
      QLinearGradient g(rect.topLeft(), rect.bottomLeft());
      g.setColorAt(0, fill.from);
      g.setColorAt(1, fill.to);
      return QBrush(g);
    }
    case Fill::Kind::Horizontal: {
      QLinearGradient g(rect.topLeft(), rect.topRight());
      g.setColorAt(0, fill.from);
      g.setColorAt(1, fill.to);
      return QBrush(g);
    }
    case Fill::Kind::Radial: {
      QRadialGradient g(rect.center(), 0.5 * std::hypot(rect.width(), rect.height()));
      g.setColorAt(0, fill.from);
      g.setColorAt(1, fill.to);
      return QBrush(g);
    }
  }
  // Reached only for a kind value outside the enum.
  return QBrush(fill.from);
}

// Shrinks the shape by inset on every side and reduces a corner radius by the same amount, never
// below zero, so the inner curve follows the outer one. With an inset of edgeWidth / 2 the stroke
// lies wholly inside rect: a 2.5 edge strokes a path 1.25 in, and the pen reaches back exactly to
// the rect.
QPainterPath outlineOf(const Shape& shape, qreal inset) {
  const QRectF r = shape.rect.adjusted(inset, inset, -inset, -inset);
  QPainterPath path;
  if (shape.kind == Shape::Kind::Ellipse) {
    path.addEllipse(r);
  } else if (shape.radius > 0) {
    const qreal radius = std::max<qreal>(0, shape.radius - inset);
    path.addRoundedRect(r, radius, radius);
  } else {
    path.addRect(r);
  }
  return path;
}

QPen roundPen(const QColor& colour, qreal width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// An arc is only stroked, and its fill is ignored. arcMoveTo puts the pen on the arc's start so
// that arcTo draws no line from the origin. A cut shape uses Clear composition, which makes the
// covered pixels transparent whatever the brush. save and restore put the normal composition back.
void draw(QPainter& p, const Shape& shape) {
  if (shape.kind == Shape::Kind::Arc) {
    QPainterPath arc;
    arc.arcMoveTo(shape.rect, shape.startAngle);
    arc.arcTo(shape.rect, shape.startAngle, shape.spanAngle);
    p.strokePath(arc, roundPen(shape.edge, shape.edgeWidth));
    return;
  }
  if (shape.cut) {
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(outlineOf(shape, 0), Qt::black);
    p.restore();
    return;
  }
  p.fillPath(outlineOf(shape, 0), brushFor(shape.fill, shape.rect));
  if (shape.edgeWidth > 0) p.strokePath(outlineOf(shape, shape.edgeWidth / 2), roundPen(shape.edge, shape.edgeWidth));
}

// An empty list gives an empty path, and a single point gives only a moveTo. When smooth, each
// inner point is a control point and the curve passes through the midpoints between points. For
// the balloon string's four points, the path curves via p1 to mid(p1, p2), then via p2 to mid(p2,
// p3), then runs straight to p3.
QPainterPath pathThrough(const std::vector<QPointF>& points, bool smooth) {
  QPainterPath path;
  if (points.empty()) return path;
  path.moveTo(points.front());
  if (!smooth || points.size() < 3) {
    for (size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    return path;
  }
  for (size_t i = 1; i + 1 < points.size(); ++i) path.quadTo(points[i], (points[i] + points[i + 1]) / 2);
  path.lineTo(points.back());
  return path;
}

// The outline is stroked first, wider by outlineWidth on each side, and the line is stroked over
// it. Qt measures dash patterns in pen widths, so dividing by each pen's width gives dashes
// stroke.dash pixels long for both pens. Flat caps stop each dash from growing by its caps.
void draw(QPainter& p, const Stroke& stroke) {
  const QPainterPath path = pathThrough(stroke.points, stroke.smooth);
  auto pen = [&](const QColor& colour, qreal width) {
    QPen result = roundPen(colour, width);
    if (stroke.dash > 0) {
      result.setCapStyle(Qt::FlatCap);
      result.setDashPattern({stroke.dash / width, stroke.dash / width});
    }
    return result;
  };
  if (stroke.outlineWidth > 0) p.strokePath(path, pen(stroke.outline, stroke.width + 2 * stroke.outlineWidth));
  p.strokePath(path, pen(stroke.colour, stroke.width));
}

// The path is closed, and any gradient spans the polygon's bounding box.
void draw(QPainter& p, const Polygon& polygon) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(polygon.points.begin(), polygon.points.end())));
  path.closeSubpath();
  p.fillPath(path, brushFor(polygon.fill, path.boundingRect()));
  if (polygon.edgeWidth > 0) p.strokePath(path, roundPen(polygon.edge, polygon.edgeWidth));
}

// The text's outlines at the layout size: lines centred on x = 0, the first
// baseline on y = 0; the accent spans apart from the rest.
struct LaidOut {
  // Fields: the plain and accent glyph paths, the top of the first line (minus the ascent), the
  // bottom of the last line (its baseline plus the descent), and the factor from layout units to
  // the asked size.
  QPainterPath plain;
  QPainterPath accent;
  qreal metricsTop = 0;
  qreal metricsBottom = 0;
  qreal scale = 1;
};

// The font is set to 200 pixels with no hinting and outlines preferred, so the glyph paths scale
// smoothly to any size. Line i has its baseline at i * lineStep.
LaidOut layOut(const Text& text, const QString& content) {
  QFont font(text.family);
  font.setPixelSize(kLayoutPixels);
  font.setBold(text.bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferOutline);
  const QFontMetricsF metrics(font);

  LaidOut out;
  const qreal lineStep = metrics.lineSpacing() * text.lineSpacing;
  const QStringList lines = content.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    // Spans alternate plain, accent, plain, ... at each bracket.
    const QString line = lines[i];
    QString bare = line;
    bare.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    // The brackets are removed before measuring, so they do not widen the line, and the line is
    // centred on x = 0. flush then advances x by each span's width, so the spans follow one
    // another.
    qreal x = -metrics.horizontalAdvance(bare) / 2;
    const qreal y = i * lineStep;
    bool inAccent = false;
    QString span;
    auto flush = [&] {
      if (span.isEmpty()) return;
      (inAccent ? out.accent : out.plain).addText(QPointF(x, y), font, span);
      x += metrics.horizontalAdvance(span);
      span.clear();
    };
    for (const QChar c : line) {
      if (c == QLatin1Char('[') || c == QLatin1Char(']')) {
        flush();
        // Brackets do not nest: any '[' switches to the accent and any ']' switches back, so a
        // repeated bracket only ends the current span.
        inAccent = c == QLatin1Char('[');
      } else {
        span += c;
      }
    }
    flush();
  }
  out.metricsTop = -metrics.ascent();
  // For three lines this is two line steps plus the descent below the first baseline.
  out.metricsBottom = static_cast<qreal>(lines.size() - 1) * lineStep + metrics.descent();
  qreal measure = kLayoutPixels;
  if (text.sizing == Text::Sizing::CapHeight) measure = metrics.capHeight();
  if (text.sizing == Text::Sizing::XHeight) measure = metrics.xHeight();
  // With the default Em sizing, measure is 200, so a size of 56 gives a scale of 0.28. With
  // CapHeight, a capital comes out size pixels tall.
  out.scale = text.size / measure;
  return out;
}

// Every "%1" is replaced, and text that is still empty draws nothing. reach is twice outlineWidth,
// because the outline sticks out by that much on both sides and the box must hold it as well as
// the ink.
void draw(QPainter& p, const Text& text, const QString& memberText) {
  QString content = text.text;
  content.replace(QStringLiteral("%1"), memberText);
  if (content.isEmpty()) return;
  const LaidOut laid = layOut(text, content);
  QPainterPath all = laid.plain;
  all.addPath(laid.accent);
  const QRectF ink = all.boundingRect();
  const qreal reach = 2 * text.outlineWidth;

  qreal scale = laid.scale;
  // The part of the layout that is centred in the box, and its height.
  qreal centreY = ink.center().y();
  qreal height = ink.height();
  // Metrics centres the font's line extent rather than the ink, so texts with and without
  // descenders sit at the same height.
  if (text.anchor == Text::Anchor::Metrics) {
    centreY = (laid.metricsTop + laid.metricsBottom) / 2;
    height = laid.metricsBottom - laid.metricsTop;
  }
  // The fit factors compare the box, less the outline, with the scaled ink and are clamped to [0,
  // 1], so text only ever shrinks. For example, a 100-wide box with reach 3 and ink 1000 layout
  // units wide at scale 0.18 gives (100 - 3) / 180, about 0.54. Width always uses the ink, while
  // height uses whichever extent the anchor centres.
  if (text.shrinkToFit && text.anchor != Text::Anchor::Baseline) {
    const qreal fitX = (text.box.width() - reach) / (ink.width() * scale);
    const qreal fitY = (text.box.height() - reach) / (height * scale);
    scale *= std::clamp<qreal>(std::min(fitX, fitY), 0, 1);
  }
  QTransform place;
  // The transforms apply from last to first: points move so that the ink centre (and centreY, or
  // the baseline) is at the origin, are scaled, and then go to the box centre or its bottom
  // middle. With Baseline, the first baseline (y = 0) lands on the box's bottom.
  if (text.anchor == Text::Anchor::Baseline) {
    place.translate(text.box.center().x(), text.box.bottom());
    place.scale(scale, scale);
    place.translate(-ink.center().x(), 0);
  } else {
    place.translate(text.box.center().x(), text.box.center().y());
    place.scale(scale, scale);
    place.translate(-ink.center().x(), -centreY);
  }
  // Glyphs may be built of overlapping contours: fill all that any contour covers.
  QPainterPath plain = place.map(laid.plain);
  QPainterPath accent = place.map(laid.accent);
  plain.setFillRule(Qt::WindingFill);
  accent.setFillRule(Qt::WindingFill);

  p.save();
  // Turns about the box centre; with y pointing down, a positive angle turns clockwise on screen.
  if (text.angle != 0) {
    p.translate(text.box.center());
    p.rotate(text.angle);
    p.translate(-text.box.center());
  }
  // Each pen is 2 * outlineWidth wide and centred on the contour, and the fill painted after it
  // covers the inner half, so outlineWidth shows outside the letters. An accentOutline with zero
  // alpha falls back to the outline colour.
  if (text.outlineWidth > 0) {
    p.strokePath(plain, roundPen(text.outline, 2 * text.outlineWidth));
    const QColor accentOutline = text.accentOutline.alpha() ? text.accentOutline : text.outline;
    p.strokePath(accent, roundPen(accentOutline, 2 * text.outlineWidth));
  }
  p.fillPath(plain, text.colour);
  p.fillPath(accent, text.accent);
  p.restore();
}

// A uniform number in [0, 1) from the generator's raw output, the same on every platform.
qreal unit(std::mt19937& generator) { return static_cast<qreal>(generator()) / 4294967296.0; }

// Everything is clipped to the area's rounded rectangle, intersected with any clip already set,
// and save and restore drop the clip afterwards. Tiles start gap / 2 inside the area and step by
// cell plus gap, and the parity of row + column picks the fill. Marble seeds mt19937 from the
// pattern, so the same seed gives the same veins; starts may lie up to 20 pixels outside the
// sides; odd veins take the second fill's colour; widths run from 0.5 up to 0.5 plus cell.width.
// Stripes start h left of the area so the slanted bands also cover the bottom-left corner. Dots
// shift odd rows by half a step and run d past the right and bottom, so partial dots at the edges
// are drawn.
void draw(QPainter& p, const Pattern& pattern) {
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(pattern.area, pattern.radius, pattern.radius);
  p.setClipPath(clip, Qt::IntersectClip);
  const QRectF& a = pattern.area;
  switch (pattern.kind) {
    case Pattern::Kind::Tiles: {
      const qreal stepX = pattern.cell.width() + pattern.gap;
      const qreal stepY = pattern.cell.height() + pattern.gap;
      int row = 0;
      for (qreal y = a.top() + pattern.gap / 2; y < a.bottom(); y += stepY, ++row) {
        int column = 0;
        for (qreal x = a.left() + pattern.gap / 2; x < a.right(); x += stepX, ++column) {
          const QRectF cell(QPointF(x, y), pattern.cell);
          QPainterPath tile;
          tile.addRoundedRect(cell, pattern.cellRadius, pattern.cellRadius);
          p.fillPath(tile, brushFor((row + column) % 2 ? pattern.second : pattern.first, cell));
        }
      }
      break;
    }
    case Pattern::Kind::Marble: {
      std::mt19937 generator(pattern.seed);
      for (int i = 0; i < pattern.count; ++i) {
        const QPointF start(a.left() - 20 + unit(generator) * (a.width() + 40), a.top() + unit(generator) * a.height());
        QPainterPath vein(start);
        const qreal run = (0.3 + unit(generator)) * a.width() / 2;
        const qreal rise = (unit(generator) - 0.5) * a.height();
        vein.cubicTo(start + QPointF(run / 3, rise), start + QPointF(2 * run / 3, -rise),
                     start + QPointF(run, (unit(generator) - 0.5) * a.height() / 2));
        const qreal width = 0.5 + unit(generator) * pattern.cell.width();
        p.strokePath(vein, roundPen(i % 2 ? pattern.second.from : pattern.first.from, width));
      }
      break;
    }
    case Pattern::Kind::Stripes: {
      const qreal h = a.height();
      for (qreal x = a.left() - h; x < a.right(); x += pattern.cell.height()) {
        const QPolygonF band({QPointF(x, a.bottom()), QPointF(x + h, a.top()),
                              QPointF(x + h + pattern.cell.width(), a.top()), QPointF(x + pattern.cell.width(), a.bottom())});
        QPainterPath path;
        path.addPolygon(band);
        p.fillPath(path, brushFor(pattern.first, a));
      }
      break;
    }
    case Pattern::Kind::Dots: {
      const qreal step = pattern.cell.height();
      const qreal d = pattern.cell.width();
      int row = 0;
      for (qreal y = a.top() + step / 2; y < a.bottom() + d; y += step, ++row) {
        for (qreal x = a.left() + (row % 2 ? step : step / 2); x < a.right() + d; x += step) {
          QPainterPath dot;
          dot.addEllipse(QPointF(x, y), d / 2, d / 2);
          p.fillPath(dot, brushFor(row % 2 ? pattern.second : pattern.first, dot.boundingRect()));
        }
      }
      break;
    }
  }
  p.restore();
}

}  // namespace

// The pixel count is rounded up, less 1e-6, so a true fraction still gains a pixel while float
// noise does not: 659 * 1.5 = 988.5 gives 989, but 100 * 1.1, which comes out as
// 110.00000000000001, gives 110.
QImage paint(const Description& description, qreal devicePixelRatio, const QString& text) {
  const QSize pixels(static_cast<int>(std::ceil(description.size.width() * devicePixelRatio - 1e-6)),
                     static_cast<int>(std::ceil(description.size.height() * devicePixelRatio - 1e-6)));
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    // Painted in the picture's own pixels, scaled to the device's; the image
    // takes its ratio only afterwards, so the painter adds no scale of its own.
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(devicePixelRatio, devicePixelRatio);
    // Clips to the picture's own bounds, so elements that reach past its size leave the extra
    // pixels from rounding up transparent.
    p.setClipRect(QRectF(QPointF(0, 0), QSizeF(description.size)));
    for (const Element& element : description.elements) {
      // Only a Text element takes the member text; every other kind is drawn from its own data.
      std::visit(
          [&](const auto& e) {
            if constexpr (std::is_same_v<std::decay_t<decltype(e)>, Text>) {
              draw(p, e, text);
            } else {
              draw(p, e);
            }
          },
          element);
    }
  }
  image.setDevicePixelRatio(devicePixelRatio);
  return image;
}

// Looks are checked in list order, and an empty member list matches every member. A catch-all look
// placed before others therefore hides them.
const Description* lookOf(const GroupDescription& group, int member) {
  for (const Look& look : group.looks) {
    if (look.members.empty() || std::find(look.members.begin(), look.members.end(), member) != look.members.end())
      return &look.description;
  }
  return nullptr;
}

// The range check comes before indexing texts. A member that no look holds also gives a null
// image.
QImage paint(const GroupDescription& group, int member, qreal devicePixelRatio) {
  if (member < 0 || member >= group.count()) return {};
  const Description* look = lookOf(group, member);
  if (!look) return {};
  return paint(*look, devicePixelRatio, group.texts[static_cast<size_t>(member)]);
}

}  // namespace art
