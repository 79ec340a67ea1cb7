#include "random.h"

#include <atomic>
#include <chrono>
#include <random>

namespace platform {
namespace {

std::uint64_t clockSeed() {
  // The clock, with a count mixed in so that two reseeds within one clock
  // tick still differ.
  static std::atomic<std::uint64_t> reseeds{0};
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(now) ^ (reseeds.fetch_add(1) * 0x9E3779B97F4A7C15ULL);
}

struct Generator {
  std::mt19937_64 engine{clockSeed()};
  std::function<std::uint64_t()> source = clockSeed;
};

Generator& generator() {
  static Generator instance;
  return instance;
}

}  // namespace

void Randomize() { generator().engine.seed(generator().source()); }

float Rnd() {
  const auto bits = static_cast<std::uint32_t>(generator().engine() >> 40);  // 24 bits
  return static_cast<float>(bits) / 16777216.0f;
}

void seedRandom(std::uint64_t seed) { generator().engine.seed(seed); }

void setRandomizeSource(std::function<std::uint64_t()> source) {
  generator().source = source ? std::move(source) : std::function<std::uint64_t()>(clockSeed);
}

}  // namespace platform
