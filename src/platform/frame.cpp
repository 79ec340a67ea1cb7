/*
 * Draws the simple controls: a captioned frame, an outlined shape, a line and a push button. Each
 * is a private widget handed to Control, which places and owns it. Outline and line widgets let
 * mouse events through to whatever lies beneath. A command button forwards presses to its Click
 * handler, which runs only while the button is enabled.
 */
#include "frame.h"

#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>

#include "font.h"

namespace platform {

namespace {

// A frame: an etched border from half the caption's height down, and the
// caption set into the top edge a little from the left.
class FrameWidget : public QWidget {
 public:
  FrameWidget(const QString& caption, const LabelStyle& style) : caption_(caption), style_(style) {
    setFont(fontOf(style.fontName, style.fontSize, style.bold));
  }
  void setCaption(const QString& caption) {
    caption_ = caption;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QColor ground = style_.backColor.value_or(Qt::white);
    painter.fillRect(rect(), ground);
    const QFontMetrics metrics(font());
    // The border starts half a text line down so the caption sits across its top edge.
    const int top = metrics.height() / 2;
    const QRect border = rect().adjusted(0, top, -2, -2);
    // Grey drawn first and white one pixel lower and to the right gives the etched look.
    painter.setPen(QColor(0xA0, 0xA0, 0xA0));
    painter.drawRect(border);
    painter.setPen(Qt::white);
    painter.drawRect(border.translated(1, 1));
    if (caption_.isEmpty()) return;
    constexpr int kIndent = 6;
    const QRect text(kIndent, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    // Filling the caption box with the ground colour blanks the border under the text; the box is
    // 4 pixels wider than the text.
    painter.fillRect(text, ground);
    painter.setPen(style_.foreColor);
    painter.drawText(text, Qt::AlignCenter, caption_);
  }

 private:
  QString caption_;
  LabelStyle style_;
};

}  // namespace

Frame::Frame(Container& parent, TwipRect place, const QString& caption, const LabelStyle& font)
    : Control(parent, place, new FrameWidget(caption, font)), caption_(caption) {}

void Frame::setCaption(const QString& caption) {
  caption_ = caption;
  static_cast<FrameWidget*>(widget())->setCaption(caption);
}

namespace {

class OutlineWidget : public QWidget {
 public:
  explicit OutlineWidget(QColor color) : color_(color) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(color_, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  QColor color_;
};

class LineWidget : public QWidget {
 public:
  LineWidget(QColor color, bool falling) : color_(color), falling_(falling) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(color_, 1));
    const int right = width() - 1;
    const int bottom = height() - 1;
    // A falling line runs from top-left to bottom-right; otherwise it runs from bottom-left to
    // top-right.
    if (falling_) painter.drawLine(0, 0, right, bottom);
    else painter.drawLine(0, bottom, right, 0);
  }

 private:
  QColor color_;
  bool falling_;
};

// A line's box, at least one pixel across in each direction.
TwipRect lineBox(int x1, int y1, int x2, int y2) {
  // Example: from (300,900) to (100,200) gives left 100, top 200, width 200 and height 700; a zero
  // width or height is raised to kTwipsPerPixel.
  return {std::min(x1, x2), std::min(y1, y2), std::max(std::abs(x2 - x1), kTwipsPerPixel),
          std::max(std::abs(y2 - y1), kTwipsPerPixel)};
}

}  // namespace

Shape::Shape(Container& parent, TwipRect place, QColor border) : Control(parent, place, new OutlineWidget(border)) {}

Line::Line(Container& parent, int x1, int y1, int x2, int y2, QColor color)
    : Control(parent, lineBox(x1, y1, x2, y2), new LineWidget(color, (x2 - x1) * (y2 - y1) >= 0)) {}

CommandButton::CommandButton(Container& parent, TwipRect place, const QString& caption, bool enabled)
    : Control(parent, place, new QPushButton(caption)), caption_(caption), enabled_(enabled) {
  auto* button = static_cast<QPushButton*>(widget());
  button->setEnabled(enabled);
  // The press goes through click(), so the enabled flag is checked again there.
  QObject::connect(button, &QPushButton::clicked, button, [this] { click(); });
}

void CommandButton::setEnabled(bool enabled) {
  enabled_ = enabled;
  widget()->setEnabled(enabled);
}

void CommandButton::click() {
  if (enabled_ && onClick_) onClick_();
}

}  // namespace platform
