#pragma once
// Delta debugging over a list of steps: the fewest of them, kept in their order, that still
// show a fault.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Whether the steps of these indices (ascending) still show the fault.
using TShowsFault = std::function<bool(const std::vector<size_t>&)>;

// Shortens 0..count-1, for which `shows` holds, to a list for which it still holds and from
// which no single step (and no chunk tried) can be taken away; stops refining after
// `max_tries` calls of `shows`, giving the shortest list found so far.
std::vector<size_t> shrinkSteps(size_t count, const TShowsFault& shows, int32_t max_tries);
