// The SDL backend on SDL's display-less video driver: event translation, events posted from
// other threads, and the rule that an unchanged frame is not uploaded again.
#include "platform/backends/sdl/sdl_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/backends/sdl/sdl_user_events.h"

namespace {

using Kind = TPlatformEvent::Kind;

// Sets an environment variable for one scope.
class TScopedEnv {
 public:
  // Keeps the name pointer without copying it, so the name must outlive this object; string
  // literals do. The old value is copied, because changing the environment may invalidate what
  // getenv returned.
  TScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    // Tells a variable that was unset from one that was set but empty, so that the destructor can
    // restore either state.
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~TScopedEnv() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

class SdlDummy : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform_.createWindow("test", 100, 100, 792, 616));
    TPlatformEvent ev;
    // Creating the window may queue events of its own; they are discarded so that the tests count
    // only what they push.
    while (platform_.pollEvent(ev)) {
    }
  }
  std::vector<TPlatformEvent> drain() {
    std::vector<TPlatformEvent> out;
    TPlatformEvent ev;
    while (platform_.pollEvent(ev)) out.push_back(ev);
    return out;
  }

  // Must stay declared before platform_: members are built in this order and destroyed in reverse,
  // so the driver is chosen before the platform exists and restored only after it is gone.
  TScopedEnv driver_{"SDL_VIDEODRIVER", "dummy"};
  TSdlPlatform platform_;
};

SDL_Event buttonUp(uint8_t button, int32_t x, int32_t y) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event userEvent(int32_t code, intptr_t data1) {
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  e.user.code = code;
  // The integer travels inside the pointer field itself and is never dereferenced; the sound-ended
  // case below expects it back as the channel.
  e.user.data1 = reinterpret_cast<void*>(data1);
  return e;
}

TEST_F(SdlDummy, SdlEventsBecomePlatformEvents) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 12;
  motion.motion.y = 615;
  SDL_Event window_close{};
  window_close.type = SDL_WINDOWEVENT;
  window_close.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_Event focus = window_close;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_Event key{};
  key.type = SDL_KEYUP;

  const SDL_Event in[] = {
      buttonUp(SDL_BUTTON_LEFT, 1, 2),
      buttonUp(SDL_BUTTON_RIGHT, 791, 615),
      buttonUp(SDL_BUTTON_MIDDLE, 3, 4),
      buttonUp(SDL_BUTTON_X1, 5, 6),  // ignored
      motion,
      key,    // ignored
      focus,  // ignored
      window_close,
      quit,
      userEvent(kSdlUserSoundEnded, 7),
      userEvent(kSdlUserRaise, 0),
      userEvent(999, 0),  // not ours: ignored
  };
  // SDL_PushEvent takes a non-const pointer, hence the copy of each event. It returns 1 when the
  // event is queued, 0 when it is filtered out and a negative value on error.
  for (SDL_Event e : in) ASSERT_EQ(SDL_PushEvent(&e), 1);

  struct TExpected {
    Kind kind;
    TMouseButton button;
    int32_t x, y, channel;
  };
  // Twelve events go in and four are ignored, which leaves these eight in the order pushed. Fields
  // that an event does not use must hold their defaults: Left, 0, 0 and channel -1.
  const TExpected expected[] = {
      {Kind::MouseUp, TMouseButton::Left, 1, 2, -1},
      {Kind::MouseUp, TMouseButton::Right, 791, 615, -1},
      {Kind::MouseUp, TMouseButton::Middle, 3, 4, -1},
      {Kind::MouseMove, TMouseButton::Left, 12, 615, -1},
      {Kind::Close, TMouseButton::Left, 0, 0, -1},
      {Kind::Close, TMouseButton::Left, 0, 0, -1},
      {Kind::SoundEnded, TMouseButton::Left, 0, 0, 7},
      {Kind::Raise, TMouseButton::Left, 0, 0, -1},
  };
  const std::vector<TPlatformEvent> got = drain();
  // Has to stop the test on a mismatch, since the loop indexes expected by the position in got.
  ASSERT_EQ(got.size(), std::size(expected));
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].kind, expected[i].kind);
    EXPECT_EQ(got[i].button, expected[i].button);
    EXPECT_EQ(got[i].x, expected[i].x);
    EXPECT_EQ(got[i].y, expected[i].y);
    EXPECT_EQ(got[i].channel, expected[i].channel);
  }
}

TEST_F(SdlDummy, PushedEventsSurviveTheTripThroughSdlFromAnyThread) {
  TPlatformEvent odd;
  odd.kind = Kind::MouseUp;
  odd.button = TMouseButton::Middle;
  // Negative values and the largest int32_t show that no field is narrowed or loses its sign on
  // the way.
  odd.x = -5;
  odd.y = 2147483647;
  odd.channel = -2;
  platform_.pushEvent(odd);

  constexpr int kThreads = 3, kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value, because the loop changes it while earlier threads may still be
    // running.
    threads.emplace_back([this, t] {
      for (int i = 0; i < kEach; ++i) {
        TPlatformEvent ev;
        ev.kind = Kind::SoundEnded;
        ev.channel = t;
        ev.x = i;
        platform_.pushEvent(ev);
      }
    });
  }
  // All threads are joined before draining, so every event is already pushed: 1 + 3 * 200 = 601.
  for (std::thread& th : threads) th.join();

  const std::vector<TPlatformEvent> got = drain();
  ASSERT_EQ(got.size(), 1u + kThreads * kEach);
  EXPECT_EQ(got[0].kind, Kind::MouseUp);
  EXPECT_EQ(got[0].button, TMouseButton::Middle);
  EXPECT_EQ(got[0].x, -5);
  EXPECT_EQ(got[0].y, 2147483647);
  EXPECT_EQ(got[0].channel, -2);
  std::vector<int32_t> next(kThreads, 0);  // each thread's events keep their order
  for (size_t i = 1; i < got.size(); ++i) {
    ASSERT_EQ(got[i].kind, Kind::SoundEnded);
    // The channel indexes next below, so its range is checked first.
    ASSERT_GE(got[i].channel, 0);
    ASSERT_LT(got[i].channel, kThreads);
    // Threads may interleave freely, but within one channel x must count 0, 1, 2 and so on without
    // a gap or repeat.
    EXPECT_EQ(got[i].x, next[got[i].channel]++);
  }
}

TEST_F(SdlDummy, OnlyChangedFramesAreUploaded) {
  std::vector<uint8_t> a(792 * 616 * 3, 40);
  std::vector<uint8_t> b = a;
  b[b.size() - 1] = 41;  // differs in the very last byte

  platform_.present(a.data(), 792, 616);
  EXPECT_EQ(platform_.uploadCount(), 1u);
  platform_.present(a.data(), 792, 616);
  // The same bytes at another address: frames must be compared by content, not by pointer.
  const std::vector<uint8_t> a_copy = a;
  platform_.present(a_copy.data(), 792, 616);
  EXPECT_EQ(platform_.uploadCount(), 1u);
  EXPECT_EQ(platform_.showCount(), 1u);

  platform_.present(b.data(), 792, 616);
  int32_t w = 0, h = 0;
  const uint8_t* shown = platform_.presentedFrame(w, h);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(w, 792);
  EXPECT_EQ(h, 616);
  EXPECT_EQ(std::vector<uint8_t>(shown, shown + b.size()), b);
  platform_.present(a.data(), 792, 616);
  // b was the second upload and a is the third: a frame is compared with the last one presented,
  // not with earlier ones.
  EXPECT_EQ(platform_.uploadCount(), 3u);

  // A 10 x 10 frame needs just 300 bytes, so the large buffer can be reused.
  platform_.present(a.data(), 10, 10);  // another size is another frame
  EXPECT_EQ(platform_.uploadCount(), 4u);
  // A null frame or a zero width is ignored, and the count stays at 4.
  platform_.present(nullptr, 792, 616);
  platform_.present(a.data(), 0, 616);
  EXPECT_EQ(platform_.uploadCount(), 4u);
}

TEST(SdlPlatform, WithoutADisplayCreateWindowFailsAndNothingElseBreaks) {
  TScopedEnv driver("SDL_VIDEODRIVER", "x11");
  // A null value removes the variable for this scope. These guards are declared before the
  // platform, so they outlast it.
  TScopedEnv display("DISPLAY", nullptr);
  TScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  TSdlPlatform p;
  EXPECT_FALSE(p.createWindow("test", 100, 100, 792, 616));
  std::vector<uint8_t> frame(792 * 616 * 3);
  p.present(frame.data(), 792, 616);
  // With no window, present must return without uploading anything.
  EXPECT_EQ(p.uploadCount(), 0u);
  int32_t x = 0, y = 0;
  EXPECT_FALSE(p.pointerInClient(x, y));
  TPlatformEvent ev;
  ev.kind = Kind::Close;
  p.pushEvent(ev);  // kept until asked for, though SDL's queue does not exist
  ASSERT_TRUE(p.pollEvent(ev));
  EXPECT_EQ(ev.kind, Kind::Close);
  // The pushed event is handed out exactly once.
  EXPECT_FALSE(p.pollEvent(ev));
}

}  // namespace
