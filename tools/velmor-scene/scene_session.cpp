/*
 * Stores the author's settings in the scene variables, checks the scene file and label, then plays
 * the scene and keeps its window alive until it is closed. Settings and scene share scene_vars, so
 * applySceneSettings has to come before playSceneSession. The check changes nothing and hands its
 * finding back as CP932 text. scene_over carries the end of the scene from the play function to
 * sceneSessionOver, which velmor-scene gives to the script runner.
 */
#include "scene_session.h"

#include <cstdio>

#include "gfx/screen.h"
#include "input/handlers.h"
#include "input/waits.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "scene/adv_codec.h"
#include "scene/adv_file_refusal.h"
#include "scene/adv_lines.h"
#include "scene/adv_number.h"
#include "scene/adv_run.h"
#include "scene/adv_vars.h"
#include "shell/main_window.h"
#include "text/cp932.h"

namespace {

bool scene_over = false;

// Splits at the first '=', so the value may hold more of them: "name=a=b" stores "a=b".
bool setOne(const std::string& s) {
  const size_t eq = s.find('=');
  if (eq == std::string::npos) return false;
  const std::string name = s.substr(0, eq), value = s.substr(eq + 1);
  // Takes the prefix plus exactly one digit: "num3" gives 3, while "num" and "num12" give -1.
  auto index = [&](const char* prefix) -> int {
    const std::string p = prefix;
    if (name.size() != p.size() + 1 || name.compare(0, p.size(), p) != 0) return -1;
    const char d = name.back();
    return d >= '0' && d <= '9' ? d - '0' : -1;
  };
  if (name == "name") {
    advStoreText(scene_vars.player_name, sj(value));
  } else if (int i = index("num"); i >= 0) {
    const auto v = advParseInt(value);
    if (!v) return false;
    scene_vars.num[static_cast<size_t>(i)] = *v;
  } else if (int f = index("flag"); f >= 0) {
    const auto v = advParseInt(value);
    if (!v) return false;
    // Only the low byte is kept, so 257 is stored as 1.
    scene_vars.flag[static_cast<size_t>(f)] = static_cast<uint8_t>(*v & 0xFF);
  } else if (int t = index("string"); t >= 0) {
    advStoreText(scene_vars.strings[static_cast<size_t>(t)], sj(value));
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Stops at the first bad setting; those before it are already stored.
bool applySceneSettings(const std::vector<std::string>& settings) {
  for (const std::string& s : settings) {
    if (!setOne(s)) {
      std::fprintf(stderr, "velmor-scene: --set %s: expected numN=, flagN=, stringN= or name=\n",
                   s.c_str());
      return false;
    }
  }
  return true;
}

std::string sceneSessionProblem(const TSceneSession& session) {
  // The file named as the game's own box names a scene file it cannot read.
  std::vector<uint8_t> bytes;
  if (const TFileRead read = readFileBounded(session.scene_file, kAdvFileLimit, bytes);
      read != TFileRead::Ok)
    return advUnreadableText(sj(session.scene_file), read);
  if (session.label_utf8.empty()) return {};
  // Without this the scene would quietly start at "@startline" instead.
  const std::vector<std::string> lines = advSplitLines(advDecode(bytes));
  if (advFindLine(lines, "@label " + sj(session.label_utf8)) >= 0) return {};
  return sj("ラベルが見つかりません。\r\n@label ") + sj(session.label_utf8) + "\r\n" +
         sj(session.scene_file);
}

bool sceneSessionOver() { return scene_over; }

bool playSceneSession(const TSceneSession& session) {
  scene_over = false;
  setApplicationTitle(sj(kWindowCaption));
  running = true;
  // The scene's own pictures: the close step releases the shared ones at once when no main
  // state machine is on the stack, and the scene may still be drawing then.
  TPicture back(kClientWidth, kClientHeight), base(kClientWidth, kClientHeight);
  if (!platform().createWindow(kWindowCaption, kWindowLeft, kWindowTop, kClientWidth,
                               kClientHeight)) {
    running = false;
    return false;
  }
  seedRandom(platform().clockSeed());
  base_folder = currentFolder();
  ADVrun(back, base, scene_vars, sj(session.label_utf8), session.scene_file);
  // Must be read before the loop below, which ends only once running is false.
  const bool ended_by_itself = running;
  scene_over = true;
  while (running) {
    processMessages();
    // processMessages can lower running, so it is tested again before sleeping. On the headless
    // backend this sleep also gives the script runner its turn.
    if (running) platform().sleepMs(10);
  }
  return ended_by_itself;
}
