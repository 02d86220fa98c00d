// "@fillcolor c": the whole of back_picture in one colour.
#include "scene/adv_commands.h"
#include "scene/adv_number.h"
#include "scene/adv_split.h"
#include "scene/adv_state.h"

bool advFillColor(std::string& s) {
  s = advDropFront(s, 11);
  TPicture& back = *adv.back;
  back.fill({0, 0, back.width(), back.height()}, TColor::fromInt(advInt(s)));
  return true;
}
