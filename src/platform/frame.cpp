#include "frame.h"

#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>

#include "font.h"

namespace platform {

Frame::Frame(Container& parent, TwipRect place, const QString& caption, const LabelStyle& font)
    : Control(parent, place, new QGroupBox(caption)), caption_(caption) {
  auto* box = static_cast<QGroupBox*>(widget());
  box->setFont(fontOf(font.fontName, font.fontSize, font.bold));
  QPalette palette = box->palette();
  palette.setColor(QPalette::Window, font.backColor.value_or(Qt::white));
  palette.setColor(QPalette::WindowText, font.foreColor);
  box->setPalette(palette);
  box->setAutoFillBackground(true);
}

void Frame::setCaption(const QString& caption) {
  caption_ = caption;
  static_cast<QGroupBox*>(widget())->setTitle(caption);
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
    if (falling_) painter.drawLine(0, 0, right, bottom);
    else painter.drawLine(0, bottom, right, 0);
  }

 private:
  QColor color_;
  bool falling_;
};

// A line's box, at least one pixel across in each direction.
TwipRect lineBox(int x1, int y1, int x2, int y2) {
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
