#pragma once
// A player at the runner's pipe: it reads the dump of every wait and answers by what it shows,
// clicking the target whose label it wants and clicking scene pages and messages away until the
// wait it looks for comes, so that longer scenes or battles change nothing for the caller.
#include <array>
#include <cstdlib>
#include <functional>
#include <string>

#include "flow/runner_fixture.h"
#include "flow/runner_pipe.h"

// The dump's wait kind ("menu", "message_click", "scene_click", "scene_choice", ...).
inline std::string dumpWaitKind(const std::string& json) {
  const size_t at = json.find("\"input\":{\"kind\":\"");
  if (at == std::string::npos) return {};
  const size_t from = at + 17;
  return json.substr(from, json.find('"', from) - from);
}

// The text of the wait (a message box's text), as it stands in the JSON.
inline std::string dumpWaitText(const std::string& json) {
  const size_t input = json.find("\"input\":{");
  if (input == std::string::npos) return {};
  const size_t at = json.find("\"text\":\"", input);
  const size_t targets = json.find("\"targets\":", input);
  if (at == std::string::npos || at > targets) return {};
  const size_t from = at + 8;
  size_t end = from;
  while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
  return json.substr(from, end - from);
}

// The rectangle of the enabled target labelled `label_utf8`; false when none is.
inline bool dumpTargetRect(const std::string& json, const std::string& label_utf8, TRect& rect) {
  const size_t input = json.find("\"input\":{");
  if (input == std::string::npos) return false;
  const size_t at = json.find("\"label\":\"" + label_utf8 + "\"}", input);
  if (at == std::string::npos) return false;
  const size_t r = json.rfind("\"rect\":[", at);
  if (r == std::string::npos || r < input) return false;
  const char* p = json.c_str() + r + 8;
  std::array<long, 4> v{};
  for (long& n : v) {
    char* next = nullptr;
    n = std::strtol(p, &next, 10);
    p = next + 1;
  }
  rect = {static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]), static_cast<int32_t>(v[2]),
          static_cast<int32_t>(v[3])};
  return true;
}

inline bool dumpHasTarget(const std::string& json, const std::string& label_utf8) {
  TRect r;
  return dumpTargetRect(json, label_utf8, r);
}

// Whether a battle runs: the dump then has its "battle" section.
inline bool dumpInBattle(const std::string& json) {
  return json.find("\"battle\":{") != std::string::npos;
}

class TRunnerDriver {
 public:
  bool start(const std::string& dir, const std::string& stderr_file, uint64_t seed) {
    if (!pipe_.start(dir, stderr_file)) return false;
    pipe_.send("seed " + std::to_string(seed));
    return true;
  }

  void send(const std::string& line) { pipe_.send(line); }

  // Runs to the next wait for the player and reads its dump; empty once the runner stopped.
  const std::string& wait() {
    pipe_.send("wait-input");
    pipe_.send("dump -");
    if (!pipe_.readLine(last_)) last_.clear();
    ++waits_;
    return last_;
  }
  const std::string& last() const { return last_; }

  void clickRect(const TRect& r) {
    pipe_.send("click " + std::to_string((r.left + r.right) / 2) + " " +
               std::to_string((r.top + r.bottom) / 2));
  }

  // Clicks the target labelled `label_utf8` of the last dump; false when it offers none.
  bool click(const std::string& label_utf8) {
    TRect r;
    if (!dumpTargetRect(last_, label_utf8, r)) return false;
    clickRect(r);
    return true;
  }

  // The row picked in every scene choice from now on (0, the first, unless told).
  void setSceneRow(size_t row) { scene_row_ = row; }

  // Waits, clicking scene pages, the chosen row of scene choices and messages away, until a
  // dump that `wanted` accepts; empty when a menu without it comes, or the runner stops.
  std::string until(const std::function<bool(const std::string&)>& wanted, int limit = 400) {
    for (int i = 0; i < limit; ++i) {
      const std::string& json = wait();
      if (json.empty()) return {};
      if (wanted(json)) return json;
      const std::string kind = dumpWaitKind(json);
      if (kind == "menu" || kind.empty() || kind == "none") return {};
      const std::vector<TRect> targets = dumpTargets(json);
      if (targets.empty())
        pipe_.send("click 400 300");
      else if (kind == "scene_choice" && scene_row_ < targets.size())
        clickRect(targets[scene_row_]);
      else
        clickRect(targets[0]);
    }
    return {};
  }

  // Goes on to the target labelled `label_utf8` and clicks it; false when it never came.
  bool choose(const std::string& label_utf8) {
    if (until([&](const std::string& j) { return dumpHasTarget(j, label_utf8); }).empty())
      return false;
    return click(label_utf8);
  }

  // The next message box waiting for a click (scene pages clicked away); not clicked.
  std::string message() {
    return until([](const std::string& j) { return dumpWaitKind(j) == "message_click"; });
  }

  // Plays the battle that starts next: each command the one `command` names for the dump, each
  // message clicked. `seen` gets every dump of the battle. Returns the first dump after it.
  std::string fight(const std::function<std::string(const std::string&)>& command,
                    const std::function<void(const std::string&)>& seen = {}) {
    if (until(dumpInBattle).empty()) return {};
    for (int i = 0; i < 1000 && dumpInBattle(last_); ++i) {
      if (seen) seen(last_);
      if (dumpWaitKind(last_) == "menu") {
        if (!click(command(last_))) return {};
      } else {
        pipe_.send("click 400 300");
      }
      if (wait().empty()) return {};
    }
    return dumpInBattle(last_) ? std::string() : last_;
  }

  int finish() {
    pipe_.send("close");
    return pipe_.finish();
  }

 private:
  TRunnerPipe pipe_;
  std::string last_;
  int waits_ = 0;
  size_t scene_row_ = 0;
};
