/*
 * Shrinks a list of step indices by putting ever smaller pieces of it to a callback. shrinkSteps
 * first tries single chunks, then the list with one chunk left out, and halves the chunks when
 * neither works. TShrinker stands between it and the callback, keeps the answers and counts down
 * the real calls left.
 */
#include "step_shrink.h"

#include <algorithm>
#include <map>

namespace {

class TShrinker {
 public:
  TShrinker(const TShowsFault& shows, int32_t max_tries) : shows_(shows), tries_left_(max_tries) {}

  bool exhausted() const { return tries_left_ <= 0; }

  // Each candidate is tried once; a repeat gives the first answer.
  bool shows(const std::vector<size_t>& steps) {
    const auto known = seen_.find(steps);
    if (known != seen_.end()) return known->second;
    --tries_left_;
    return seen_[steps] = shows_(steps);
  }

 private:
  const TShowsFault& shows_;
  int32_t tries_left_;
  std::map<std::vector<size_t>, bool> seen_;
};

std::vector<size_t> chunk(const std::vector<size_t>& steps, size_t parts, size_t i) {
  // The bounds round down but meet: 5 steps in 2 parts give 0..1 and 2..4, with nothing lost or
  // doubled.
  const size_t from = steps.size() * i / parts, to = steps.size() * (i + 1) / parts;
  return {steps.begin() + static_cast<std::ptrdiff_t>(from),
          steps.begin() + static_cast<std::ptrdiff_t>(to)};
}

std::vector<size_t> without(const std::vector<size_t>& steps, size_t parts, size_t i) {
  const size_t from = steps.size() * i / parts, to = steps.size() * (i + 1) / parts;
  std::vector<size_t> rest(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(from));
  rest.insert(rest.end(), steps.begin() + static_cast<std::ptrdiff_t>(to), steps.end());
  return rest;
}

}  // namespace

std::vector<size_t> shrinkSteps(size_t count, const TShowsFault& shows, int32_t max_tries) {
  std::vector<size_t> steps(count);
  for (size_t i = 0; i < count; ++i) steps[i] = i;
  TShrinker shrinker(shows, max_tries);
  // Asked before the budget is looked at, so even a max_tries of 0 makes one call.
  if (shrinker.shows({})) return {};
  size_t parts = 2;
  while (steps.size() >= 2 && !shrinker.exhausted()) {
    parts = std::min(parts, steps.size());
    bool reduced = false;
    for (size_t i = 0; i < parts && !reduced && !shrinker.exhausted(); ++i)
      if (shrinker.shows(chunk(steps, parts, i))) {
        steps = chunk(steps, parts, i);
        parts = 2;
        reduced = true;
      }
    // With 2 parts, leaving one out gives the other chunk, which was just tried.
    for (size_t i = 0; i < parts && !reduced && !shrinker.exhausted() && parts > 2; ++i)
      if (shrinker.shows(without(steps, parts, i))) {
        steps = without(steps, parts, i);
        parts = std::max<size_t>(parts - 1, 2);
        reduced = true;
      }
    if (reduced) continue;
    // The chunks are single steps by now and cannot be cut finer.
    if (parts >= steps.size()) break;
    parts = std::min(parts * 2, steps.size());
  }
  return steps;
}
