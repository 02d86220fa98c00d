/*
 * Runs scenes on a headless platform in a scratch folder and keeps what the tests compare: the two
 * pictures, the variables, the messages and the start and end times. Tests first write scene files
 * and picture packs into the folder's data directory, then call play. ADVrun blocks until the
 * scene is over, so input is fed from a hook that the platform calls whenever the scene sleeps.
 * SetUp must have run before any of this, since it creates both the platform and the folder.
 */
#include "scene_harness.h"

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "gfx/screen.h"
#include "input/handlers.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "pack/pack_format.h"
#include "platform/audio.h"
#include "platform/bmp_encode.h"
#include "platform/files.h"
#include "scene/adv_run.h"
#include "scene/adv_source.h"
#include "support/headless_game.h"

namespace fs = std::filesystem;

namespace {
// Half an hour on the headless clock, counted from the start of the scene.
constexpr int64_t kGiveUpMs = 30 * 60 * 1000;
}  // namespace

std::vector<uint8_t> bmpBytes(const TPicture& p) {
  return encodeBmp24(p.width(), p.height(), p.bytes());
}

TPicture SceneTest::solid(int32_t w, int32_t h, TColor c) {
  TPicture p(w, h);
  p.fill({0, 0, w, h}, c);
  return p;
}

void SceneTest::SetUp() {
  installAudio(nullptr);  // the old audio listens to the old platform's clock
  hp = startHeadlessGame();
  installAudio(makeSilentAudio());
  setHandlers({});  // a scene installs its own pair; nothing else answers the mouse
  back = TPicture(kClientWidth, kClientHeight);
  base = TPicture(kClientWidth, kClientHeight);
  vars = TAdvVars{};
  // Process id and test name together keep tests that run at the same time out of each other's
  // folders.
  const fs::path dir =
      fs::temp_directory_path() / ("velmor_scene_" + std::to_string(getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  folder = dir.string();
  base_folder = folder;
}

void SceneTest::TearDown() {
  hp->setSleepHook({});
  fs::remove_all(folder);
}

// Backslashes, as the game writes its paths; the helpers that create the files use "/".
std::string SceneTest::gamePathOf(const std::string& file) const {
  return folder + "\\data\\" + file;
}

void SceneTest::writeScene(const std::string& name, const std::string& source_utf8) {
  std::vector<uint8_t> stored;
  std::string error;
  ASSERT_TRUE(advCompileSource(source_utf8, stored, error)) << error;
  ASSERT_TRUE(writeFileAtomic(folder + "/data/" + name, stored));
}

void SceneTest::writePicturePack(const std::string& name, const std::vector<TPicture>& pictures) {
  std::vector<TPackEntry> entries;
  // Entries are named after their position, so picture 0 is "0.bmp".
  for (size_t i = 0; i < pictures.size(); ++i)
    entries.push_back({std::to_string(i) + ".bmp", bmpBytes(pictures[i])});
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(buildPack(entries, bytes, error)) << error;
  ASSERT_TRUE(writeFileAtomic(folder + "/data/" + name, bytes));
}

// Actions are handed over strictly in order. One with a time of 0 or more waits for that moment
// after the start; one with a negative time waits until the scene asks for input.
void SceneTest::play(const std::string& file, const std::string& label,
                     std::vector<TSceneAction> actions) {
  std::deque<TSceneAction> queue(actions.begin(), actions.end());
  waits_answered = 0;
  auto push = [this](const TSceneAction& a) {
    TPlatformEvent ev;
    ev.kind = a.kind == TSceneAction::Kind::Close  ? TPlatformEvent::Kind::Close
              : a.kind == TSceneAction::Kind::Move ? TPlatformEvent::Kind::MouseMove
                                                   : TPlatformEvent::Kind::MouseUp;
    ev.x = a.x;
    ev.y = a.y;
    hp->pushEvent(ev);
  };
  // The hook refers to the local `queue`, so it must be removed before play returns.
  hp->setSleepHook([&, push](uint32_t) {
    // One event at a time: the next is chosen after the scene has taken the last.
    if (hp->pendingEvents() > 0) return;
    const int64_t now = static_cast<int64_t>(hp->nowMs());
    if (now > static_cast<int64_t>(started_ms) + kGiveUpMs && running) {
      push(TSceneAction{TSceneAction::Kind::Close});  // a scene that never ends
      return;
    }
    // A timed action at the front holds back those behind it, even while the scene waits. With
    // times 500 and 200, the second goes out at a later sleep after 500 ms, not at 200.
    if (!queue.empty() && queue.front().at_ms >= 0) {
      if (now - static_cast<int64_t>(started_ms) >= queue.front().at_ms) {
        push(queue.front());
        queue.pop_front();
      }
      return;
    }
    if (!waitingForPlayer()) return;
    // Counts each action sent at a wait, moves and the final close included.
    ++waits_answered;
    if (queue.empty()) {
      push(TSceneAction{TSceneAction::Kind::Close});  // nothing left to answer with
      return;
    }
    push(queue.front());
    queue.pop_front();
  });
  started_ms = hp->nowMs();
  ADVrun(back, base, vars, label, gamePathOf(file));
  ended_ms = hp->nowMs();
  hp->setSleepHook({});
  // More than 0 means the scene ended before it had used its input.
  actions_left = queue.size();
}

std::vector<std::string> SceneTest::messages() const {
  std::vector<std::string> out;
  for (const TRecordedMessage& m : hp->messages()) out.push_back(m.text_utf8);
  return out;
}
