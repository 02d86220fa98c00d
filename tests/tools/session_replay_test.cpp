// A recorded session replayed by the runner: the game sees every input at the same clock, in
// the same wait, after the same random draws, however its waits step the clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "input/waits.h"
#include "platform/backends/headless/headless_platform.h"
#include "platform/random.h"
#include "platform/session_recorder.h"
#include "script_runner.h"

namespace {

using Kind = TPlatformEvent::Kind;

// What the little game below saw: each input with its clock and the phase it came in, and
// its random draws.
struct TSeen {
  std::vector<std::string> log;
};

// Waits of several step sizes, as the game's real ones: 10 ms polls, a 37 ms effect step, a
// 250 ms timed pause, each polling its events; it ends at the close. Like the game's hover, it
// cares where the pointer is after each poll, not by how many moves it got there.
void littleGame(TSeen& seen) {
  running = true;
  seen.log.push_back("draw " + std::to_string(Random(1000000)));  // before the first sleep
  bool open = true;
  int phase = 0;
  int32_t at_x = -1, at_y = -1, logged_x = -1, logged_y = -1;
  auto when = [&] {
    return " in phase " + std::to_string(phase) + " at " + std::to_string(platform().nowMs());
  };
  auto poll = [&] {
    TPlatformEvent ev;
    while (platform().pollEvent(ev)) {
      if (ev.kind == Kind::MouseMove) {
        at_x = ev.x;
        at_y = ev.y;
      } else if (ev.kind == Kind::MouseUp) {
        seen.log.push_back("button " + std::to_string(static_cast<int>(ev.button)) + " up at " +
                           std::to_string(ev.x) + "," + std::to_string(ev.y) + when() + ", draw " +
                           std::to_string(Random(1000)));
      } else if (ev.kind == Kind::Close) {
        seen.log.push_back("close" + when());
        open = running = false;
      }
    }
    if (at_x != logged_x || at_y != logged_y) {
      int32_t px = -1, py = -1;
      platform().pointerInClient(px, py);
      seen.log.push_back("pointer " + std::to_string(at_x) + "," + std::to_string(at_y) + when() +
                         " (asked: " + std::to_string(px) + "," + std::to_string(py) + ")");
      logged_x = at_x;
      logged_y = at_y;
    }
  };
  while (open) {
    phase = (phase + 1) % 3;
    const uint64_t until = platform().nowMs() + (phase == 0 ? 250 : 60);
    while (open && platform().nowMs() < until) {
      poll();
      platform().sleepMs(phase == 1 ? 37 : 10);
    }
  }
}

// A player acting at given times of a clock that runs on by itself: events land in the
// backend's queue whenever the game sleeps past their time. As with a real pointer, a button
// comes up where a move has brought it.
struct TPlayerAction {
  uint64_t at_ms;
  std::vector<TPlatformEvent> events;
};

TPlatformEvent mouse(Kind kind, int32_t x, int32_t y, TMouseButton b = TMouseButton::Left) {
  TPlatformEvent ev;
  ev.kind = kind;
  ev.x = x;
  ev.y = y;
  ev.button = b;
  return ev;
}

TEST(SessionReplay, TheReplayedGameSeesEveryInputAtTheSameClockInTheSameWait) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("velmor-session-" + std::to_string(getpid()));
  const std::vector<TPlayerAction> player = {
      {3, {mouse(Kind::MouseMove, 1, 2)}},  // taken at the very first polls
      {95, {mouse(Kind::MouseMove, 10, 20), mouse(Kind::MouseMove, 11, 21)}},
      {200, {mouse(Kind::MouseMove, 30, 40), mouse(Kind::MouseUp, 30, 40, TMouseButton::Right)}},
      {215, {mouse(Kind::MouseUp, 30, 40, TMouseButton::Middle)}},  // the next poll
      {555, {mouse(Kind::MouseMove, 300, 400), mouse(Kind::MouseUp, 300, 400)}},
      {1234, {mouse(Kind::MouseMove, 5, 6)}},
      {1900, {{Kind::Close}}},
  };

  TSeen recorded;
  {
    auto inner = std::make_unique<THeadlessPlatform>();
    THeadlessPlatform* backend = inner.get();
    size_t next = 0;
    backend->setSleepHook([&](uint32_t ms) {
      const uint64_t woke = backend->nowMs() + ms;
      for (; next < player.size() && player[next].at_ms <= woke; ++next)
        for (const TPlatformEvent& ev : player[next].events) backend->pushEvent(ev);
    });
    installPlatform(std::make_unique<TSessionRecorder>(std::move(inner), file.string(), 4242));
    seedRandom(platform().clockSeed());  // as start-up does
    littleGame(recorded);
    platform().destroyWindow();
    installPlatform(nullptr);
  }
  std::ifstream in(file);
  std::stringstream script_text;
  script_text << in.rdbuf();
  const std::string script = script_text.str();
  EXPECT_NE(script.find("seed 4242\n"), std::string::npos) << script;
  EXPECT_NE(script.find("click 30 40 right\n"), std::string::npos) << script;
  EXPECT_NE(script.find("click 30 40 middle\n"), std::string::npos) << script;
  EXPECT_EQ(script.find("move 10 20"), std::string::npos) << "a move of the same poll: " << script;

  TSeen replayed;
  {
    auto owned = std::make_unique<THeadlessPlatform>();
    THeadlessPlatform& backend = *owned;
    installPlatform(std::move(owned));
    std::istringstream lines(script);
    std::ostringstream out, err;
    TRunnerOptions options;
    options.script_name = "session";
    TScriptRunner runner(backend, lines, out, err, options);
    EXPECT_EQ(runner.run([&] {
      seedRandom(platform().clockSeed());
      littleGame(replayed);
    }),
              0)
        << err.str();
  }
  installPlatform(nullptr);  // after the runner, which lets go of the backend's sleep hook
  std::filesystem::remove(file);
  EXPECT_EQ(replayed.log, recorded.log) << script;
}

}  // namespace
