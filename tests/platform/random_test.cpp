/*
 * Tests platform::Rnd's range and spread, and that seedRandom and a fixed Randomize source repeat
 * sequences while the clock does not.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/random.h"

namespace {

TEST(RandomTest, NumbersStayInTheUnitIntervalAndSpreadOverIt) {
  platform::Randomize();
  std::vector<int> buckets(10, 0);
  for (int i = 0; i < 100000; ++i) {
    const float r = platform::Rnd();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    // Because r < 1, r * 10 always falls in buckets 0 to 9.
    ++buckets[static_cast<size_t>(r * 10)];
  }
  // 100000 draws over 10 buckets expect 10000 each, allowing 600 either way.
  for (int count : buckets) EXPECT_NEAR(count, 10000, 600);
}

TEST(RandomTest, TheSameSeedRepeatsTheSequence) {
  auto draw = [] {
    std::vector<float> values;
    for (int i = 0; i < 20; ++i) values.push_back(platform::Rnd());
    return values;
  };
  platform::seedRandom(42);
  const auto first = draw();
  platform::seedRandom(42);
  EXPECT_EQ(draw(), first);

  // A fixed source makes every Randomize give the same seed; nullptr goes back to the clock.
  platform::setRandomizeSource([] { return 7u; });
  platform::Randomize();
  const auto fromSource = draw();
  platform::Randomize();
  EXPECT_EQ(draw(), fromSource);
  platform::setRandomizeSource(nullptr);
  platform::Randomize();
  EXPECT_NE(draw(), fromSource);
}

TEST(RandomTest, TheClockGivesADifferentSequenceAtEveryReseed) {
  platform::Randomize();
  const float a = platform::Rnd();
  platform::Randomize();
  const float b = platform::Rnd();
  platform::Randomize();
  const float c = platform::Rnd();
  EXPECT_FALSE(a == b && b == c);
}

}  // namespace
