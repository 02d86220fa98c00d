#include "velmor-fuzz/fuzz_inputs.h"

#include <algorithm>
#include <cstddef>

namespace {

// Values that sit on the edges of the checks: none, signs, the top of each width.
constexpr uint8_t kEdgeBytes[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF, 0x13, 0x14, 0x31, 0x32};

}  // namespace

std::vector<uint8_t> TFuzzInputs::damage(const std::vector<uint8_t>& good, size_t max_size) {
  std::vector<uint8_t> out = good;
  switch (below(6)) {
    case 0:  // random bytes
      out.resize(below(max_size + 1));
      for (uint8_t& b : out) b = static_cast<uint8_t>(rng_());
      break;
    case 1:  // cut short
      out.resize(below(out.size() + 1));
      break;
    case 2:  // a few bytes inserted or removed
      for (uint64_t k = 0, n = 1 + below(4); k < n; ++k) {
        const size_t at = below(out.size() + 1);
        if (oneIn(2) && at < out.size())
          out.erase(out.begin() + static_cast<ptrdiff_t>(at));
        else
          out.insert(out.begin() + static_cast<ptrdiff_t>(at), static_cast<uint8_t>(rng_()));
      }
      break;
    default:  // a few bytes changed, often to edge values
      for (uint64_t k = 0, n = 1 + below(8); k < n && !out.empty(); ++k)
        out[below(out.size())] =
            oneIn(2) ? kEdgeBytes[below(std::size(kEdgeBytes))] : static_cast<uint8_t>(rng_());
  }
  if (out.size() > max_size) out.resize(max_size);
  return out;
}
