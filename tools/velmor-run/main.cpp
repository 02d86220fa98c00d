// velmor-run: the real game on the headless backend, driven by an input script.
//   velmor-run --script FILE|- [--game-dir DIR]
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "game_sections.h"
#include "platform/audio.h"
#include "platform/backends/headless/headless_audio.h"
#include "platform/backends/headless/headless_platform.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "script_file.h"
#include "script_runner.h"
#include "shell/main_window.h"
#include "text/cp932.h"

namespace {

int usage(const std::string& why) {
  std::cerr << "velmor-run: " << why << "\n"
            << "usage: velmor-run --script FILE|- [--game-dir DIR]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // A game redraws and frees whole pictures (1.4 MB each) many thousand times. Kept in the
  // heap, a freed buffer serves the next one; handed back to the system, every page of the
  // next would fault in and be cleared again.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  ignoreFileSizeSignal();  // a file-size limit fails a write, never the process
  std::string script_path, game_dir;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--script" || a == "--game-dir") && i + 1 < argc) {
      (a == "--script" ? script_path : game_dir) = argv[++i];
    } else {
      return usage("unknown or incomplete argument '" + a + "'");
    }
  }
  if (script_path.empty()) return usage("--script is required");

  std::istringstream script_file;
  std::string why;
  if (script_path != "-" && !loadScriptFile(script_path, script_file, why)) return usage(why);
  std::istream& script = script_path == "-" ? std::cin : script_file;

  // Files the script names are relative to where the runner was started, not the game folder.
  TRunnerOptions options;
  options.script_name = script_path;
  options.output_folder = currentFolder();
  if (!game_dir.empty() && ::chdir(game_dir.c_str()) != 0)
    return usage("cannot enter " + game_dir + ": " + std::strerror(errno));

  auto owned = std::make_unique<THeadlessPlatform>();
  THeadlessPlatform& platform = *owned;
  installPlatform(std::move(owned));
  installAudio(std::make_unique<THeadlessAudio>(platform));
  registerGameDumpSections();

  int code = 0;
  {
    TScriptRunner runner(platform, script, std::cout, std::cerr, options);
    code = runner.run([] {
      setApplicationTitle(sj(kWindowCaption));
      if (FormCreate()) FormActivate();
    });
  }
  // A run stopped by its script leaves the game up: release it while its audio still exists.
  FormClose();
  installAudio(nullptr);
  return code;
}
