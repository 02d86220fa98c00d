#pragma once
// Damaged inputs from a seed: a good image cut short, with bytes changed, with bytes inserted
// or removed, or replaced by random bytes. The same seed gives the same inputs.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

class TFuzzInputs {
 public:
  explicit TFuzzInputs(uint64_t seed) : rng_(seed) {}

  // One damaged copy of good, at most max_size bytes.
  std::vector<uint8_t> damage(const std::vector<uint8_t>& good, size_t max_size);
  uint64_t below(uint64_t n) { return n == 0 ? 0 : rng_() % n; }
  bool oneIn(uint64_t n) { return below(n) == 0; }
  std::mt19937_64& rng() { return rng_; }

 private:
  std::mt19937_64 rng_;
};
