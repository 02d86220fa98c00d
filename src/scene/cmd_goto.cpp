// "@goto name": a sub-label ("@slabel") wins over a scene label of the same name; no label
// means no jump.
#include "scene/adv_commands.h"
#include "scene/adv_lines.h"
#include "scene/adv_split.h"
#include "scene/adv_state.h"

bool advGoto(std::string& s) {
  const std::string name = advDropFront(s, 6);
  const int32_t scene = advFindLine(adv.lines, "@label " + name);
  if (scene >= 0) adv.line_index = scene;
  const int32_t sub = advFindLine(adv.lines, "@slabel " + name);
  if (sub >= 0) adv.line_index = sub;
  return true;
}
