// velmor-scene: plays one label of one scene file, for people who write scenes.
//   velmor-scene FILE [LABEL] [--game-dir DIR] [--set numN=V ...] [--headless --script FILE|-]
// FILE is a path from the current folder, or a game path such as '\data\base.adv'.
// Pictures and sounds come from the game folder (the current folder, or --game-dir), as the
// game reads them. The window stays after the scene until it is closed. Headless, the
// runner's input script drives the scene (the run closes the window when the script ends),
// and one JSON line at the end shows whether the scene ran out by itself, its variables and
// the message boxes of the whole run.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game_sections.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "platform/audio.h"
#include "platform/backends/headless/headless_audio.h"
#include "platform/backends/headless/headless_platform.h"
#include "platform/backends/sdl/sdl_audio.h"
#include "platform/backends/sdl/sdl_platform.h"
#include "platform/files.h"
#include "platform/json_writer.h"
#include "platform/platform.h"
#include "platform/runner_hooks.h"
#include "scene_session.h"
#include "script_file.h"
#include "script_runner.h"
#include "shell/main_window.h"
#include "text/cp932.h"

namespace {

// One line on stderr: the box's line breaks become spaces.
std::string noCarriageReturns(std::string text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += ' ';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

int usage(const std::string& why) {
  std::cerr << "velmor-scene: " << why << "\n"
            << "usage: velmor-scene FILE [LABEL] [--game-dir DIR] [--set numN=V ...]\n"
            << "                    [--headless --script FILE|-]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  ignoreFileSizeSignal();  // a file-size limit fails a write, never the process
  TSceneSession session;
  std::string game_dir, script_path;
  bool headless = false;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--game-dir" || a == "--script" || a == "--set") && i + 1 < argc) {
      const std::string v = argv[++i];
      if (a == "--game-dir")
        game_dir = v;
      else if (a == "--script")
        script_path = v;
      else
        session.settings.push_back(v);
    } else if (a == "--headless") {
      headless = true;
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      return usage("unknown or incomplete argument '" + a + "'");
    } else {
      positional.push_back(a);
    }
  }
  if (positional.empty() || positional.size() > 2) return usage("one FILE and at most one LABEL");
  if (headless != !script_path.empty()) return usage("--headless and --script go together");
  if (!applySceneSettings(session.settings)) return 2;

  // The scene file is named from where the tool was started; the game folder may be elsewhere.
  // A name that begins with "\" is a game path, as the game names its scenes: '\data\base.adv'
  // is the game folder's data/base.adv.
  const bool game_path = positional[0].rfind('\\', 0) == 0;
  std::error_code ec;
  if (!game_path) session.scene_file = std::filesystem::absolute(positional[0], ec).string();
  if (positional.size() == 2) session.label_utf8 = positional[1];
  const std::string start_folder = currentFolder();
  if (!game_dir.empty() && ::chdir(game_dir.c_str()) != 0)
    return usage("cannot enter " + game_dir + ": " + std::strerror(errno));
  if (game_path) session.scene_file = gamePath(currentFolder(), positional[0]);

  if (const std::string problem = sceneSessionProblem(session); !problem.empty()) {
    std::cerr << "velmor-scene: " << toUtf8(noCarriageReturns(problem)) << "\n";
    if (headless) return 1;
    installPlatform(makeSdlPlatform());
    setApplicationTitle(sj(kWindowCaption));
    if (platform().createWindow(kWindowCaption, kWindowLeft, kWindowTop, kClientWidth,
                                kClientHeight))
      presentPicture(TPicture(kClientWidth, kClientHeight));
    showMessage(problem);
    platform().destroyWindow();
    return 1;
  }

  if (!headless) {
    installPlatform(makeSdlPlatform());
    installAudio(makeSdlAudio());
    playSceneSession(session);
    platform().destroyWindow();
    return 0;
  }

  std::istringstream script_file;
  std::string why;
  if (script_path != "-" &&
      !loadScriptFile((std::filesystem::path(start_folder) / script_path).string(), script_file,
                      why))
    return usage(why);
  auto owned = std::make_unique<THeadlessPlatform>();
  THeadlessPlatform& hp = *owned;
  installPlatform(std::move(owned));
  installAudio(std::make_unique<THeadlessAudio>(hp));
  registerGameDumpSections();
  TRunnerOptions options;
  options.script_name = script_path;
  options.output_folder = start_folder;
  options.session_over = sceneSessionOver;
  options.ended_text = "the scene has ended";
  TScriptRunner runner(hp, script_path == "-" ? std::cin : script_file, std::cout, std::cerr,
                       options);
  bool ended_by_itself = false;
  const int rc = runner.run([&] { ended_by_itself = playSceneSession(session); });
  // What the scene left behind, for the author: its variables and every message box.
  TJsonWriter j;
  j.beginObject().key("scene_ended_by_itself").boolean(ended_by_itself);
  for (const auto& [name, write] : dumpSections())
    if (name == "scene_vars") write(j.key(name));
  j.key("messages").beginArray();
  for (const TRecordedMessage& m : hp.messages()) j.text(m.text_utf8);
  j.endArray().endObject();
  std::cout << j.str() << "\n";
  installAudio(nullptr);
  return rc;
}
