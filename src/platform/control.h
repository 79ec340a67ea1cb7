#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "twips.h"

namespace platform {

class Control;

// Something that holds controls: a window's client area or a frame.
// Controls are stacked in the order they are added: the first one added is
// drawn on top of all later ones, as a window's control list is drawn.
class Container {
 public:
  virtual ~Container() = default;
  virtual QWidget* host() const = 0;

  // Stacks the given controls so that the first is drawn on top and the
  // last at the bottom, for windows whose drawing order interleaves groups.
  static void stackTopToBottom(const std::vector<Control*>& order);

 protected:
  friend class Control;
  void adopt(Control& control);
};

// The base of every control: a place in twips, its own visibility flag and
// the widget that draws it. A control beyond its window's client area still
// exists and keeps its state; nobody sees or clicks it.
class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  int Left() const { return place_.left; }
  int Top() const { return place_.top; }
  int Width() const { return place_.width; }
  int Height() const { return place_.height; }
  const TwipRect& place() const { return place_; }
  void setLeft(int twips);
  void setTop(int twips);
  void move(int left, int top);
  void resize(int width, int height);

  // The control's own flag, whatever its window is doing.
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

  QWidget* widget() const { return widget_; }

 protected:
  Control(Container& parent, TwipRect place, QWidget* widget);

 private:
  void applyGeometry();

  TwipRect place_;
  bool visible_ = true;
  QPointer<QWidget> widget_;
};

}  // namespace platform
