// "//text": one line of the scene's text, variables replaced, collected until a page command
// draws it. "//" is not a comment.
#include "scene/adv_commands.h"
#include "scene/adv_split.h"
#include "scene/adv_state.h"
#include "scene/adv_values.h"

bool advTextLine(std::string& s) {
  s = advSubstitute(*adv.vars, advDropFront(s, 2));
  adv.text_buffer += s;
  adv.text_buffer += '\r';
  return true;
}
