#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <vector>

#include "control.h"

namespace platform {

// Paints one picture at a device pixel ratio: the image returned has the
// picture's pixel size times the ratio, with that ratio set on it.
using Artwork = std::function<QImage(qreal devicePixelRatio)>;

// Paints member k of a picture group.
using GroupArtwork = std::function<QImage(int member, qreal devicePixelRatio)>;

class PictureWidget;

// A picture that can be shown, hidden, moved and clicked. Transparent pixels
// show what lies below. The artwork is asked for its image whenever the
// picture is drawn; artwork that is costly to paint keeps what it painted.
class Picture : public Control {
 public:
  Picture(Container& parent, TwipRect place, Artwork art);
  ~Picture() override;

  void onClick(std::function<void()> handler);
  // Runs the Click handler, as a click of the mouse on the picture does.
  void click();

  // The picture as painted at the given ratio.
  QImage image(qreal devicePixelRatio = 1.0) const;

 private:
  friend class PictureWidget;
  Artwork art_;
  std::function<void()> onClick_;
};

// A numbered group of pictures, indexed from 0.
class PictureGroup {
 public:
  // Which member lies on top where members overlap.
  enum class Stacking { FirstOnTop, LastOnTop };

  PictureGroup(Container& parent, int count, TwipRect place, GroupArtwork art,
               Stacking stacking = Stacking::FirstOnTop);
  // Members with places of their own.
  PictureGroup(Container& parent, const std::vector<TwipRect>& places, GroupArtwork art,
               Stacking stacking = Stacking::FirstOnTop);

  int count() const { return static_cast<int>(members_.size()); }
  Picture& operator()(int member) { return *members_.at(static_cast<size_t>(member)); }
  const Picture& operator()(int member) const { return *members_.at(static_cast<size_t>(member)); }

  void hideAll();
  // Shows a value: every member hidden, then member k shown.
  void showOnly(int member);
  // The members that are visible, in index order.
  std::vector<int> visibleMembers() const;

  auto begin() { return members_.begin(); }
  auto end() { return members_.end(); }

 private:
  std::vector<std::unique_ptr<Picture>> members_;
};

}  // namespace platform
