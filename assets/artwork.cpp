/*
 * Wraps descriptions as artwork callables that paint each member at each pixel ratio once and
 * return the kept copy afterwards. The key holds the description's address, so a description must
 * outlive every call of its artwork.
 */
#include "artwork.h"

#include <map>
#include <tuple>

namespace art {
namespace {

using Key = std::tuple<const void*, int, qreal>;

// Painted pictures by description, member and pixel ratio. Everything runs on
// the user-interface thread.
std::map<Key, QImage>& painted() {
  static std::map<Key, QImage> cache;
  return cache;
}

template <class Paint>
QImage kept(const void* description, int member, qreal dpr, Paint paintIt) {
  // try_emplace adds an empty image only for an unseen key, and only then is the picture painted.
  auto [it, isNew] = painted().try_emplace(Key{description, member, dpr});
  if (isNew) it->second = paintIt();
  return it->second;
}

}  // namespace

platform::Artwork artworkOf(const Description& description) {
  return [&description](qreal dpr) { return kept(&description, 0, dpr, [&] { return paint(description, dpr); }); };
}

platform::GroupArtwork artworkOf(const GroupDescription& group) {
  return [&group](int member, qreal dpr) {
    return kept(&group, member, dpr, [&] { return paint(group, member, dpr); });
  };
}

}  // namespace art
