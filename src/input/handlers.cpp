/*
 * Keeps the pair in a function-local static, built on first use and empty until set.
 */
#include "input/handlers.h"

namespace {
TMouseHandlers& pairInForce() {
  static TMouseHandlers pair;
  return pair;
}
}  // namespace

TMouseHandlers currentHandlers() { return pairInForce(); }
void setHandlers(TMouseHandlers pair) { pairInForce() = std::move(pair); }
