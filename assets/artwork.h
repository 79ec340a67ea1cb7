#pragma once

#include "painter.h"
#include "platform/picture.h"

namespace art {

// The artwork of a description that lives for the whole run. Each picture is
// painted once per pixel ratio and then kept, so a window opened again shows
// its pictures at once.
platform::Artwork artworkOf(const Description& description);
platform::GroupArtwork artworkOf(const GroupDescription& group);

}  // namespace art
