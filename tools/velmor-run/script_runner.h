#pragma once
// Drives the game on the headless backend from an input script. The game runs as it always
// does; every sleep of its waits calls back here (the headless sleep hook), and the runner
// carries out script lines until one has to wait for the game: the events it injected to be
// handled, the virtual clock to reach a time, the game to wait for the player.
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/backends/headless/headless_platform.h"
#include "platform/runner_hooks.h"
#include "script_command.h"

struct TRunnerOptions {
  std::string script_name = "-";  // for error lines
  std::string output_folder;      // relative FILEs are written here; empty: the current folder
  // How long "wait-input" and "close" let the virtual clock run before they give up.
  uint64_t wait_limit_ms = 10 * 60 * 1000;
  // True once the session is over though the program still runs (velmor-scene's window stays
  // after its scene); a game that returned or lowered running is over without it.
  std::function<bool()> session_over;
  // What "wait-input" prints on standard output when it finds the session over.
  std::string ended_text = "the game has ended";
};

class TScriptRunner {
 public:
  // The runner feeds `platform`, which must be the installed backend.
  TScriptRunner(THeadlessPlatform& platform, std::istream& script, std::ostream& out,
                std::ostream& err, TRunnerOptions options = {});
  ~TScriptRunner();
  TScriptRunner(const TScriptRunner&) = delete;
  TScriptRunner& operator=(const TScriptRunner&) = delete;

  // Runs game() (start-up and the first activation) under the script, then whatever of the
  // script is left. 0 when the script ran to its end; 1 with a line on err when it stopped.
  int run(const std::function<void()>& game);

 private:
  enum class TBlock { None, Events, Until, Input, Close };

  void onSleep();
  // Carries out lines until one must wait for the game or the script ends.
  void advance(bool game_alive);
  bool blockCleared(bool game_alive);
  bool sessionOver(bool game_alive) const;
  void reportEnded(int32_t line);
  void execute(const TScriptCommand& c, bool game_alive);
  std::optional<TScriptCommand> nextCommand();
  [[noreturn]] void fail(int32_t line, const std::string& message);

  void pushMouse(TPlatformEvent::Kind kind, TMouseButton button, int32_t x, int32_t y);
  void writeShot(const TScriptCommand& c);
  void writeDump(const TScriptCommand& c);
  void writeSave(const TScriptCommand& c);
  void writeFile(const TScriptCommand& c, const std::vector<uint8_t>& bytes);
  std::string resolve(const std::string& file) const;

  THeadlessPlatform& platform_;
  std::istream& script_;
  std::ostream& out_;
  std::ostream& err_;
  TRunnerOptions options_;

  int32_t line_no_ = 0;
  bool script_ended_ = false;
  bool in_hook_ = false;
  TBlock block_ = TBlock::None;
  int32_t block_line_ = 0;
  uint64_t block_until_ms_ = 0;
  std::vector<TSoundNote> sounds_;
};
