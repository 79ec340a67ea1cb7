#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// The program's one random generator.

// Reseeds the generator from the clock.
void Randomize();
// The next uniform single-precision number in [0, 1), made from 24 random
// bits, so it is never 1.
float Rnd();

// Seeds the generator directly.
void seedRandom(std::uint64_t seed);
// Where Randomize takes its seed; by default a high-resolution clock. Tests
// put a fixed or counting source here to make draws reproducible.
void setRandomizeSource(std::function<std::uint64_t()> source);

}  // namespace platform
