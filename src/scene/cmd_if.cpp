// "@if a,op,b,name": jumps to "@slabel if_" + name + "True" or "False".
#include <vector>

#include "scene/adv_commands.h"
#include "scene/adv_lines.h"
#include "scene/adv_split.h"
#include "scene/adv_state.h"
#include "scene/adv_values.h"

bool advIf(std::string& s) {
  std::vector<std::string> f;
  ADVsplit(f, ",", advDropFront(s, 4));
  const int32_t a = advTermInt(*adv.vars, advField(f, 1));
  const std::string& op = advField(f, 2);
  const int32_t b = advTermInt(*adv.vars, advField(f, 3));
  const std::string& name = advField(f, 4);
  // An operator other than these six leaves holds false, so the command goes to the False label.
  // With 2,<,3,x the line built is "@slabel if_xTrue".
  const bool holds = (op == "<" && a < b) || (op == ">" && a > b) || (op == "<=" && a <= b) ||
                     (op == ">=" && a >= b) || (op == "=" && a == b) || (op == "<>" && a != b);
  s = "@slabel if_" + name + (holds ? "True" : "False");
  const int32_t target = advFindLine(adv.lines, s);
  // Without such a label line_index keeps its value and the command still returns true.
  if (target >= 0) adv.line_index = target;
  return true;
}
