#pragma once
// The window's mouse events go to one handler pair at a time. The battle, the raid and every
// scene save the pair in force, install their own and put the saved one back at their end.
// An empty pair switches the mouse off (some effects do that for their length).
#include <cstdint>
#include <functional>

#include "platform/platform.h"

struct TMouseHandlers {
  std::function<void(TMouseButton, int32_t x, int32_t y)> up;
  // from_window is false for the priming hover that WaitChoice sends itself.
  std::function<void(bool from_window, int32_t x, int32_t y)> move;
};

TMouseHandlers currentHandlers();
void setHandlers(TMouseHandlers pair);

// Saves the pair in force and installs another for the life of the object.
class THandlerScope {
 public:
  explicit THandlerScope(TMouseHandlers pair) : saved_(currentHandlers()) { setHandlers(std::move(pair)); }
  ~THandlerScope() { setHandlers(std::move(saved_)); }
  THandlerScope(const THandlerScope&) = delete;
  THandlerScope& operator=(const THandlerScope&) = delete;

 private:
  TMouseHandlers saved_;
};
