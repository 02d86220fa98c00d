/*
 * Keeps one 64-bit Mersenne Twister for the whole process, so reseeding restarts the sequence
 * Random draws from.
 */
#include "platform/random.h"

#include <random>

namespace {
std::mt19937_64& engine() {
  static std::mt19937_64 e(0);
  return e;
}
}  // namespace

void seedRandom(uint64_t seed) { engine().seed(seed); }

int32_t Random(int32_t n) {
  if (n <= 0) return 0;
  std::uniform_int_distribution<int32_t> d(0, n - 1);
  return d(engine());
}
