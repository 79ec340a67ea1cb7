#pragma once

// Places and sizes of the windows are kept in twips: 1440 to the inch, 15 to a
// pixel at 96 dots per inch. Everything on screen is laid out from them.

namespace platform {

constexpr int kTwipsPerPixel = 15;

// Left, Top, Width, Height in twips.
struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Nearest whole pixel; halves round up.
constexpr int toPixels(int twips) { return (2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel); }

// Font points at 96 dots per inch, in pixels.
constexpr double pointsToPixels(double points) { return points * 96.0 / 72.0; }

}  // namespace platform
