/*
 * Places each control's widget in its container, converts the control's twip rectangle to pixels
 * whenever its place changes, and sets the stacking order of widgets. Construction adopts the
 * widget into the container first, then sizes it, then shows it. The control owns the widget and
 * deletes it when the control is destroyed.
 */
#include "control.h"

namespace platform {

void Container::adopt(Control& control) {
  // A control added later lies below every control added before it.
  control.widget()->setParent(host());
  control.widget()->lower();
}

void Container::stackTopToBottom(const std::vector<Control*>& order) {
  // Raising from the last entry to the first leaves the first control of the list on top.
  for (auto it = order.rbegin(); it != order.rend(); ++it) (*it)->widget()->raise();
}

Control::Control(Container& parent, TwipRect place, QWidget* widget) : place_(place), widget_(widget) {
  parent.adopt(*this);
  applyGeometry();
  widget_->setVisible(true);
}

Control::~Control() { delete widget_.data(); }

void Control::setLeft(int twips) {
  place_.left = twips;
  applyGeometry();
}

void Control::setTop(int twips) {
  place_.top = twips;
  applyGeometry();
}

void Control::move(int left, int top) {
  place_.left = left;
  place_.top = top;
  applyGeometry();
}

void Control::resize(int width, int height) {
  place_.width = width;
  place_.height = height;
  applyGeometry();
}

void Control::setVisible(bool visible) {
  visible_ = visible;
  if (widget_) widget_->setVisible(visible);
}

void Control::applyGeometry() {
  if (!widget_) return;
  widget_->setGeometry(toPixels(place_.left), toPixels(place_.top), toPixels(place_.width), toPixels(place_.height));
}

}  // namespace platform
