// "@scenechange1 bands,ms" (banded wipe) and "@scenechange2 colour,ms" (fade through a
// colour): from what the window shows to base_picture. Both end the scene when cut short.
#include <vector>

#include "fx/effects.h"
#include "scene/adv_commands.h"
#include "scene/adv_params.h"
#include "scene/adv_split.h"
#include "scene/adv_state.h"
#include "scene/adv_window.h"

namespace {
// A transition changes back_picture's pixels only: the scene's font stays with it.
template <typename Run>
bool keepingFont(Run run) {
  const TFont font = adv.back->font;
  const bool done = run();
  adv.back->font = font;
  return done;
}
}  // namespace

bool advSceneChange1(std::string& s) {
  const std::vector<std::string> f = advParams(s, 13, true);
  const int32_t bands = advFieldInt(f, 1) & 0xFF;
  const int32_t delay = advFieldInt(f, 2);
  advWindowImage(*adv.back, *adv.back);
  return keepingFont(
      [&] { return bm_bandWipe(*adv.base, *adv.back, adv.scene_running, delay, bands); });
}

bool advSceneChange2(std::string& s) {
  const std::vector<std::string> f = advParams(s, 13, true);
  const TColor colour = TColor::fromInt(advFieldInt(f, 1));
  const int32_t delay = advFieldInt(f, 2);
  advWindowImage(*adv.back, *adv.back);
  return keepingFont(
      [&] { return bm_fadeThrough(*adv.back, *adv.base, adv.scene_running, delay, colour); });
}
