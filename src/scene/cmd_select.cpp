// "@select name,rows": the collected text drawn as up to six rows; a click on one jumps to
// "@slabel sel_" + name + its number (1-based). The row under the pointer shows inverted.
#include <vector>

#include "gfx/present.h"
#include "input/waits.h"
#include "platform/platform.h"
#include "scene/adv_commands.h"
#include "scene/adv_lines.h"
#include "scene/adv_page.h"
#include "scene/adv_params.h"
#include "scene/adv_run.h"
#include "scene/adv_script_error.h"
#include "scene/adv_split.h"
#include "scene/adv_state.h"
#include "scene/adv_text.h"
#include "scene/adv_waits.h"
#include "text/cp932.h"

bool advSelect(std::string& s) {
  TPicture& back = *adv.back;
  advClearPage();
  const std::vector<std::string> rows_text = advTextLines(adv.text_buffer);
  ADVdrawText(adv.text_buffer, adv.text_rect, back, back.font);
  adv.text_buffer.clear();
  presentPicture(back);

  // Rows past the count stay off: an empty (0,0,0,0) entry would still answer a click at 0,0.
  for (THitRect& row : adv.choice_rects) row = THitRect{kDisabledRect, 0};
  std::vector<std::string> f = advParams(s, 8);
  const std::string name = advField(f, 1);
  const int32_t rows = advFieldInt(f, 2);
  if (rows < 1 || rows > kChoiceRows)
    throw TScriptError(sj("@selectの行数は1～6です：") + std::to_string(rows));
  const int32_t pitch = advLetterHeight(back.font);
  const TRect t = adv.text_rect;
  std::vector<std::string> labels;
  for (int32_t d = 0; d < rows; ++d) {
    adv.choice_rects[static_cast<size_t>(d)].rect = {t.left + 3, t.top + d * pitch + pitch / 3 + 1,
                                                     t.right - 3,
                                                     t.top + d * pitch + pitch + pitch / 3};
    labels.push_back(static_cast<size_t>(d) < rows_text.size() ? rows_text[static_cast<size_t>(d)]
                                                               : std::string());
  }

  WaitTime(100);
  if (!running) return false;
  adv.chosen_row = -1;
  adv.scene_wait = kSceneWaitChoice;
  int32_t px, py;
  if (platform().pointerInClient(px, py)) ADVMouseMove(px, py);
  if (!advWaitForChoice(labels)) return false;

  s = "@slabel sel_" + name + std::to_string(adv.chosen_row + 1);
  const int32_t target = advFindLine(adv.lines, s);
  if (target >= 0) adv.line_index = target;
  return true;
}
