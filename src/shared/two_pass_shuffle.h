#pragma once

#include <QString>
#include <cmath>
#include <cstdint>

#include "call_bag.h"
#include "platform/random.h"

namespace shared {

// The position floor(n * r) for a uniform r in [0, 1): n is taken as a
// single-precision number and the product is formed exactly (two 24-bit
// mantissas fit a double), so the result lies in 0 to n - 1.
inline std::int32_t RandomPosition(int n, float r) {
  return static_cast<std::int32_t>(std::floor(static_cast<double>(static_cast<float>(n)) * static_cast<double>(r)));
}

// The shuffle of the callers and the card maker. Reseed from the clock, then
// two passes over the list, each swapping every position, first to last,
// with a uniformly chosen position of the whole list. A list of n texts uses
// 2n random numbers after the reseed. The working values belong to the
// window that shuffles and keep their last values between runs.
struct TwoPassShuffle {
  std::int16_t ShuffleCount = 0;
  std::int16_t ShufflePass = 0;
  std::int16_t ShuffleIndex = 0;
  std::int16_t SwapIndex = 0;
  QString HeldWord;
  QString SwapWord;

  template <CallBag List>
  void operator()(List& list) {
    platform::Randomize();
    ShuffleCount = static_cast<std::int16_t>(list.listCount());
    for (ShufflePass = 1; ShufflePass <= 2; ++ShufflePass) {
      for (ShuffleIndex = 0; ShuffleIndex < ShuffleCount; ++ShuffleIndex) {
        HeldWord = list.list(ShuffleIndex);
        SwapIndex = static_cast<std::int16_t>(RandomPosition(ShuffleCount, platform::Rnd()));
        SwapWord = list.list(SwapIndex);
        list.setList(ShuffleIndex, SwapWord);
        list.setList(SwapIndex, HeldWord);
      }
    }
  }
};

}  // namespace shared
