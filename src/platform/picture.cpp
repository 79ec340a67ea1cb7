/*
 * Implements pictures as widgets that draw their owner's artwork stretched to the widget and
 * report left clicks released inside them. A PictureGroup builds a set of Pictures over one
 * artwork function that receives each member's index, and shows or hides them together.
 */
#include "picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

class PictureWidget : public QWidget {
 public:
  PictureWidget() { setAttribute(Qt::WA_NoSystemBackground); }
  void bind(Picture* owner) { owner_ = owner; }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The Picture unbinds itself on destruction, so a widget that outlives it draws nothing.
    if (!owner_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), owner_->image(devicePixelRatioF()));
  }
  // Accepting the press makes the matching release come to this widget too.
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (owner_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) owner_->click();
  }

 private:
  Picture* owner_ = nullptr;
};

Picture::Picture(Container& parent, TwipRect place, Artwork art)
    : Control(parent, place, new PictureWidget), art_(std::move(art)) {
  static_cast<PictureWidget*>(widget())->bind(this);
}

Picture::~Picture() {
  if (widget()) static_cast<PictureWidget*>(widget())->bind(nullptr);
}

void Picture::onClick(std::function<void()> handler) { onClick_ = std::move(handler); }

void Picture::click() {
  if (onClick_) onClick_();
}

QImage Picture::image(qreal devicePixelRatio) const { return art_ ? art_(devicePixelRatio) : QImage(); }

PictureGroup::PictureGroup(Container& parent, int count, TwipRect place, GroupArtwork art, Stacking stacking)
    : PictureGroup(parent, std::vector<TwipRect>(static_cast<size_t>(count), place), std::move(art), stacking) {}

PictureGroup::PictureGroup(Container& parent, const std::vector<TwipRect>& places, GroupArtwork art,
                           Stacking stacking) {
  const int n = static_cast<int>(places.size());
  members_.resize(places.size());
  // Members made first lie on top.
  for (int step = 0; step < n; ++step) {
    // With LastOnTop the members are made from the end back: three members are made as 2, 1, 0,
    // which leaves member 2 on top.
    const int k = stacking == Stacking::FirstOnTop ? step : n - 1 - step;
    members_[static_cast<size_t>(k)] = std::make_unique<Picture>(
        parent, places[static_cast<size_t>(k)], [art, k](qreal dpr) { return art ? art(k, dpr) : QImage(); });
  }
}

void PictureGroup::hideAll() {
  for (auto& member : members_) member->hide();
}

void PictureGroup::showOnly(int member) {
  hideAll();
  (*this)(member).show();
}

std::vector<int> PictureGroup::visibleMembers() const {
  std::vector<int> shown;
  for (int k = 0; k < count(); ++k)
    if ((*this)(k).visible()) shown.push_back(k);
  return shown;
}

}  // namespace platform
