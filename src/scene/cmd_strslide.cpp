// "@strslide n": the collected text scrolls up through the text window, a line entering at
// the bottom every line pitch; a click toggles fast and normal speed. After the last line the
// text moves on n + 1 pitches (empty or out of range: until it has left the window).
#include <algorithm>
#include <map>
#include <vector>

#include "gfx/present.h"
#include "input/waits.h"
#include "scene/adv_commands.h"
#include "scene/adv_number.h"
#include "scene/adv_page.h"
#include "scene/adv_params.h"
#include "scene/adv_state.h"
#include "scene/adv_text.h"

bool advStrSlide(std::string& s) {
  s = advStrip(s, 9, true);
  const int32_t n = s.empty() ? -1 : advInt(s);
  TPicture& back = *adv.back;
  advClearPage();
  presentPicture(back);
  adv.scene_wait = kSceneWaitScroll;
  adv.slide_speed = 50;

  const TRect r = adv.text_rect;
  const int32_t w = r.width(), h = r.height();
  const int32_t pitch = advLetterHeight(back.font) * 12 / 10;
  if (w <= 0 || h <= 0 || pitch <= 0) {
    adv.text_buffer.clear();
    adv.scene_wait = kSceneWaitNone;
    return true;
  }
  const int32_t step = pitch + 1;  // steps per line
  const int32_t fit = h / pitch;
  const int32_t extra = (n >= 0 && n <= fit) ? n : fit;

  const std::vector<std::string> lines = advTextLines(adv.text_buffer);
  // Only the lines in the window are laid out, each when it comes in and dropped when it has
  // left, so a long scroll costs what one window of it does.
  std::map<size_t, TTextMask> masks;
  TPicture box(w, h);
  box.copyRect({0, 0, w, h}, back, r);  // the empty box just drawn

  const bool visible = !(back.font.color == kWhite);
  const int64_t total = (static_cast<int64_t>(lines.size()) + extra + 1) * step;
  for (int64_t t = 1; t <= total; ++t) {
    back.copyRect(r, box, {0, 0, w, h});
    // Line i's top is at h + i x step - t: it lies in the window for t - h - step < i x step < t.
    const int64_t first = std::max<int64_t>(0, (t - h - 4 * step) / step);
    masks.erase(masks.begin(), masks.lower_bound(static_cast<size_t>(first)));
    for (size_t i = static_cast<size_t>(first); i < lines.size() && visible; ++i) {
      const int64_t y = h + static_cast<int64_t>(i) * step - t;
      if (y >= h) break;
      auto it = masks.find(i);
      if (it == masks.end()) it = masks.emplace(i, advLineMask(back.font, lines[i], w)).first;
      if (y + it->second.height <= 0) continue;
      advDrawMask(back, it->second, r.left, r.top + static_cast<int32_t>(y), back.font.color, r);
    }
    presentPicture(back);
    if (adv.slide_speed < 1) adv.slide_speed = 1;
    if (adv.slide_speed > 100) adv.slide_speed = 100;
    WaitTime(adv.slide_speed);
    if (!running) return true;  // the line loop ends the scene
  }
  adv.text_buffer.clear();
  adv.scene_wait = kSceneWaitNone;
  return true;
}
