// ADVrun: loading a scene file, the line loop with its 50 ms pause, and the end of a scene.
#include "scene/adv_run.h"

#include <cstdio>
#include <memory>

#include "gfx/screen.h"
#include "input/handlers.h"
#include "input/waits.h"
#include "platform/files.h"
#include "scene/adv_codec.h"
#include "scene/adv_dispatch.h"
#include "scene/adv_file_refusal.h"
#include "scene/adv_lines.h"
#include "scene/adv_paths.h"
#include "scene/adv_script_error.h"
#include "scene/adv_state.h"
#include "scene/adv_window.h"
#include "sound/tnoty.h"
#include "text/cp932.h"

namespace {

void startState(TPicture& back, TPicture& base, TAdvVars& vars, const std::string& path) {
  for (TPictureSlot& slot : adv.picture_slots) slot = TPictureSlot{};
  // Only the lit flags are reset; the rows keep their old coordinates.
  for (THitRect& row : adv.choice_rects) row.lit = 0;
  adv.lines.clear();
  adv.dialog_picture = TPicture();
  adv.text_rect = {0, 0, back.width(), back.height()};
  adv.current_slot = 0;
  // Borrowed from the caller of ADVrun: these pointers hold only until endScene sets them to null.
  adv.back = &back;
  adv.base = &base;
  adv.vars = &vars;
  adv.path = path;
}

// Both marks must be there, in either order. The start mark has to fill its line but may be in any
// letter case; "@filename" may stand anywhere in a line, in small letters only.
bool isSceneFile(const std::vector<std::string>& lines) {
  bool start = false, name = false;
  for (const std::string& l : lines) {
    start = start || advSameText(l, "@startline");
    name = name || l.find("@filename") != std::string::npos;
  }
  return start && name;
}

void reportScriptError(const TScriptError& e, int32_t line_index) {
  const bool inside = line_index >= 0 && static_cast<size_t>(line_index) < adv.lines.size();
  const std::string line = inside ? adv.lines[static_cast<size_t>(line_index)] : std::string();
  const std::string text = sj("ＡＤＶファイルの命令に誤りがあります。\r\n") + adv.path + "\r\n" +
                           std::to_string(line_index + 1) + sj("行目：") + line + "\r\n" + e.what();
  std::fprintf(stderr, "velmor: %s:%d: %s (%s)\n", toUtf8(adv.path).c_str(), line_index + 1,
               toUtf8(e.what()).c_str(), toUtf8(line).c_str());
  showMessage(text);
}

// Runs lines until the scene ends. Script faults escape as TScriptError.
void runLines() {
  // An index of -1 ends the scene quietly; any other index outside the lines is a script error.
  while (adv.line_index != -1) {
    if (adv.line_index < 0 || static_cast<size_t>(adv.line_index) >= adv.lines.size())
      throw TScriptError(sj("最後の行を越えました（@endlineがありません）"));
    // Handlers get a copy they may shorten, so adv.lines stays whole for a line that is run again
    // and for reportScriptError.
    std::string s = adv.lines[static_cast<size_t>(adv.line_index)];
    if (!adv.scene_running || !running) return;
    if (s == "@endline" || s == "@gotoend") return;
    // A match does not end the search: later keywords are tested against the line as the handler
    // left it, so one line can run several handlers. kAdvHandlers must keep the order of
    // kAdvKeywords, since one index serves both.
    for (size_t i = 0; i < kAdvKeywords.size(); ++i) {
      if (!advMatches(kAdvKeywords[i], s)) continue;
      if (!kAdvHandlers[i](s)) return;
    }
    WaitTime(50);
    if (!running || !adv.scene_running) return;
    // Steps on from whatever index the handlers left: after a jump to index 12, index 13 runs
    // next.
    ++adv.line_index;
  }
}

// Once the program has stopped, the pictures and the input handlers are left alone, but the
// scene's own state is still released.
void endScene(TPicture& back, TPicture& base, std::unique_ptr<Tnoty>& player) {
  if (running) {
    back.setSize(kClientWidth, kClientHeight);
    base.setSize(kClientWidth, kClientHeight);
    back.font.bold = base.font.bold = false;
    adv.font_italic = false;
    setHandlers(std::move(adv.saved_handlers));
  }
  adv.saved_handlers = {};
  for (TPictureSlot& slot : adv.picture_slots) slot = TPictureSlot{};
  adv.lines.clear();
  adv.lines.shrink_to_fit();
  adv.dialog_picture = TPicture();
  // Cleared before the player is destroyed, so adv never points at a dead player.
  adv.scene_player = nullptr;
  player.reset();
  adv.scene_wait = kSceneWaitNone;
  adv.scene_running = 0;
  adv.back = adv.base = nullptr;
  adv.vars = nullptr;
}

}  // namespace

void ADVrun(TPicture& back, TPicture& base, TAdvVars& vars, const std::string& label,
            const std::string& path) {
  if (!running) return;
  // Read once, before anything changes: a refused file leaves the screen as it was.
  std::vector<uint8_t> bytes;
  if (const TFileRead read = readFileBounded(hostPath(path), kAdvFileLimit, bytes);
      read != TFileRead::Ok) {
    reportUnreadableScene(path, read);
    return;
  }
  startState(back, base, vars, path);
  // Declared before scene_end, so it is destroyed after it and endScene still has a live pointer
  // to reset.
  std::unique_ptr<Tnoty> player;
  // Must come before setHandlers, or endScene would put the scene's own handlers back.
  adv.saved_handlers = currentHandlers();
  setHandlers({[](TMouseButton b, int32_t x, int32_t y) { ADVMouseUp(b, x, y); },
               [](bool, int32_t x, int32_t y) { ADVMouseMove(x, y); }});
  // However the scene ends, an error escaping a command included, everything is put back.
  struct TSceneEnd {
    TPicture& back;
    TPicture& base;
    std::unique_ptr<Tnoty>& player;
    ~TSceneEnd() { endScene(back, base, player); }
  } scene_end{back, base, player};
  adv.scene_wait = kSceneWaitNone;
  adv.scene_running = 1;
  adv.text_buffer.clear();
  // The fallback name goes into the caller's vars, so it is still there after the scene.
  if (vars.player_name.empty()) advStoreText(vars.player_name, sj("プレイヤー"));
  player = std::make_unique<Tnoty>();
  adv.scene_player = player.get();

  adv.lines = advSplitLines(advDecode(bytes));
  if (!isSceneFile(adv.lines)) {
    showMessage(sj("このファイルはＡＤＶファイルではありません。"));
    return;
  }
  // base_picture gets the screen from before the scene, for "@setbackbmp".
  advWindowImage(base, back);
  back.fill({0, 0, back.width(), back.height()}, kBlack);
  adv.picture_folder = advPictureFolder(adv.lines);
  // A label that is not found falls back to "@startline", which isSceneFile has made sure exists.
  const int32_t labelled = label.empty() ? -1 : advFindLine(adv.lines, "@label " + label);
  adv.line_index = labelled >= 0 ? labelled : advFindLine(adv.lines, "@startline");

  try {
    runLines();
  } catch (const TScriptError& e) {
    reportScriptError(e, adv.line_index);
  }
}
