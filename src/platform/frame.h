#pragma once

#include <QColor>
#include <QString>
#include <functional>

#include "label.h"

namespace platform {

// A frame with a caption; it holds controls placed in its own coordinates.
class Frame : public Control, public Container {
 public:
  Frame(Container& parent, TwipRect place, const QString& caption, const LabelStyle& font = {});

  QWidget* host() const override { return widget(); }
  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);

 private:
  QString caption_;
};

// An outlined rectangle.
class Shape : public Control {
 public:
  Shape(Container& parent, TwipRect place, QColor border = Qt::black);
};

// A straight line from (x1, y1) to (x2, y2), in twips.
class Line : public Control {
 public:
  Line(Container& parent, int x1, int y1, int x2, int y2, QColor color = Qt::black);
};

// A push button with a caption.
class CommandButton : public Control {
 public:
  CommandButton(Container& parent, TwipRect place, const QString& caption, bool enabled = true);

  const QString& caption() const { return caption_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  void onClick(std::function<void()> handler) { onClick_ = std::move(handler); }
  // Runs the Click handler, as a press does; a disabled button raises none.
  void click();

 private:
  QString caption_;
  bool enabled_;
  std::function<void()> onClick_;
};

}  // namespace platform
