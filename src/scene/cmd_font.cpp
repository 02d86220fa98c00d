// "@font name,size,colour,bold,italic": back_picture's font for every later text command.
// Bold and italic are on when their fields are not empty.
#include <vector>

#include "scene/adv_commands.h"
#include "scene/adv_page_setup.h"
#include "scene/adv_params.h"
#include "scene/adv_script_error.h"
#include "scene/adv_split.h"
#include "scene/adv_state.h"
#include "text/cp932.h"

void advReadFont(std::string& s, TFont& font, bool& italic) {
  const std::vector<std::string> f = advParams(s, 6);
  advField(f, 5);  // all five fields must be there
  const int32_t size = advFieldInt(f, 2);
  int32_t colour = advFieldInt(f, 3);
  if (size < 1 || size > 200)
    throw TScriptError(sj("文字の大きさは1～200です：") + std::to_string(size));
  // Pure white is the transparent key of text drawing.
  if (colour == 16777215) colour = 16777214;
  font.face = f[0].substr(0, 31);
  font.size = size;
  font.color = TColor::fromInt(colour);
  font.bold = !f[3].empty();
  italic = !f[4].empty();
}

bool advFont(std::string& s) {
  advReadFont(s, adv.back->font, adv.font_italic);
  return true;
}
