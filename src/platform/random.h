#pragma once
// The game's one random source. Seeded from the platform clock at start-up, or fixed by the
// runner's "seed N", so that a seeded headless run repeats exactly.
#include <cstdint>

void seedRandom(uint64_t seed);
// A uniform integer 0..n-1; 0 when n <= 0.
int32_t Random(int32_t n);
