/*
 * Turns the comma-separated fields of a command into checked values, throwing TScriptError for
 * those out of range.
 */
#include "scene/adv_params.h"

#include <algorithm>

#include "gfx/screen.h"
#include "scene/adv_number.h"
#include "scene/adv_script_error.h"
#include "scene/adv_split.h"
#include "text/cp932.h"

void advCheckRect(const TRect& r) {
  auto inside = [](int32_t v, int32_t limit) { return v >= 0 && v <= 2 * limit; };
  if (!inside(r.left, kClientWidth) || !inside(r.right, kClientWidth) ||
      !inside(r.top, kClientHeight) || !inside(r.bottom, kClientHeight))
    throw TScriptError(sj("矩形が画面の範囲外です：") + std::to_string(r.left) + "," +
                       std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                       std::to_string(r.bottom));
}

TRect advRectFields(const std::vector<std::string>& fields, size_t first) {
  std::string bottom = advField(fields, first + 3);
  // The bracket must go before advInt, which accepts nothing after the digits: "600)" becomes
  // "600".
  const size_t paren = bottom.find(')');
  if (paren != std::string::npos) bottom.erase(paren, 1);
  const TRect r{advInt(advDropFront(advField(fields, first), 5)), advFieldInt(fields, first + 1),
                advFieldInt(fields, first + 2), advInt(bottom)};
  // Only the bounds are checked here; left may still exceed right until advOrdered swaps them.
  advCheckRect(r);
  return r;
}

uint8_t advOpacity(int32_t value) {
  // Checked before the cast, which would turn 256 into 0.
  if (value < 0 || value > 100)
    throw TScriptError(sj("不透明度は0～100です：") + std::to_string(value));
  return static_cast<uint8_t>(value);
}

TRect advOrdered(TRect r) {
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  return r;
}

std::string advStrip(const std::string& line, size_t strip, bool blank) {
  std::string rest = advDropFront(line, strip);
  if (blank && !rest.empty() && rest[0] == ' ') rest.erase(0, 1);
  return rest;
}

std::vector<std::string> advParams(std::string& line, size_t strip, bool blank) {
  // The caller's string itself is shortened. When it is the line loop's, later keywords are tested
  // against what is left.
  line = advStrip(line, strip, blank);
  std::vector<std::string> fields;
  ADVsplit(fields, ",", line);
  return fields;
}
