// "@getbackbmp" keeps back_picture as the clean background in base_picture; "@setbackbmp"
// brings it back. At the start of a scene base_picture holds the screen from before it.
#include "scene/adv_commands.h"
#include "scene/adv_state.h"

namespace {
void copyWhole(const TPicture& from, TPicture& to) {
  to.copyRect({0, 0, to.width(), to.height()}, from, {0, 0, from.width(), from.height()});
}
}  // namespace

bool advGetBackBmp(std::string&) {
  copyWhole(*adv.back, *adv.base);
  return true;
}

bool advSetBackBmp(std::string&) {
  copyWhole(*adv.base, *adv.back);
  return true;
}
