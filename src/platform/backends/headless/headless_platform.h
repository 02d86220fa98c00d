#pragma once
// The backend without a screen: a virtual millisecond clock that every sleep advances at once,
// an injected event queue, message boxes recorded and dismissed, the last presented frame kept.
// Tests, the runner and velmor-scene --headless use it.
//
// A present copies nothing: the backend watches the presented pixels and saves a row only when
// the picture is about to overwrite it (frame_watch.h), so a frame nobody reads costs nothing.
// Frames that an effect put off (pending_frame.h) are drawn before a read of the frame and
// before an event reaches the game.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/frame_watch.h"
#include "platform/pending_frame.h"
#include "platform/platform.h"

struct TRecordedMessage {
  std::string text_utf8;
  std::string caption_utf8;
};

class THeadlessPlatform : public TPlatform, private TFrameWatcher {
 public:
  THeadlessPlatform() = default;
  ~THeadlessPlatform() override { unwatchFrame(this); }
  THeadlessPlatform(const THeadlessPlatform&) = delete;
  THeadlessPlatform& operator=(const THeadlessPlatform&) = delete;

  // What clockSeed() gives until set otherwise; a recorded session starts from it too.
  static constexpr uint64_t kDefaultClockSeed = 12345;

  bool createWindow(const std::string& caption_utf8, int32_t left, int32_t top, int32_t client_w,
                    int32_t client_h) override;
  void destroyWindow() override { window_open_ = false; }
  void raiseWindow() override { ++raise_count_; }
  bool pollEvent(TPlatformEvent& ev) override;
  void pushEvent(const TPlatformEvent& ev) override { queue_.push_back(ev); }
  void present(const uint8_t* rgb, int32_t w, int32_t h) override;
  const uint8_t* presentedFrame(int32_t& w, int32_t& h) override {
    w = frame_w_;
    h = frame_h_;
    drawPendingFrame();
    if (present_count_ == 0 || !keep_frames_) return nullptr;
    completeFrame();
    return frame_.data();
  }
  void messageBox(const std::string& text_utf8, const std::string& caption_utf8) override;
  bool pointerInClient(int32_t& x, int32_t& y) override;
  uint64_t nowMs() override { return now_ms_; }
  void sleepMs(uint32_t ms) override;
  uint64_t clockSeed() override { return seed_; }
  bool headless() const override { return true; }

  // Test and runner side.
  void setClockSeed(uint64_t s) { seed_ = s; }
  void setPointer(int32_t x, int32_t y) {
    pointer_x_ = x;
    pointer_y_ = y;
  }
  size_t pendingEvents() const { return queue_.size(); }
  // Called on every sleep, before the clock advances; lets a driver feed events while the
  // game waits (the runner's script, a test's scripted clicks).
  void setSleepHook(std::function<void(uint32_t)> hook) { sleep_hook_ = std::move(hook); }
  // Called after every sleep with the advanced clock; the headless audio ends its plays here.
  void setTimeListener(std::function<void(uint64_t now_ms)> listener) {
    time_listener_ = std::move(listener);
  }

  // On by default: every present keeps a copy of the frame for lastFrame() and
  // presentedFrame(). A driver that never reads a frame (a benchmark) turns it off; presents are
  // still counted, the sizes kept, and presentedFrame() answers nullptr.
  void setKeepFrames(bool keep) {
    completeFrame();
    keep_frames_ = keep;
  }
  bool keepFrames() const { return keep_frames_; }

  const std::vector<TRecordedMessage>& messages() const { return messages_; }
  void clearMessages() { messages_.clear(); }
  const std::vector<uint8_t>& lastFrame() {
    drawPendingFrame();
    completeFrame();
    return frame_;
  }
  int32_t frameWidth() const { return frame_w_; }
  int32_t frameHeight() const { return frame_h_; }
  uint64_t presentCount() const { return present_count_; }
  bool windowOpen() const { return window_open_; }
  const std::string& caption() const { return caption_; }
  int32_t windowLeft() const { return left_; }
  int32_t windowTop() const { return top_; }
  int raiseCount() const { return raise_count_; }

 private:
  bool nextEvent(TPlatformEvent& ev);
  void saveRows(int32_t first, int32_t last) override;
  void saveSpan(int32_t row, size_t first, size_t last) override;
  void takePixels(std::vector<uint8_t>& pixels) override;
  void watchTaken() override { completeFrame(); }
  void rowComplete();
  // Takes every row not saved yet from the presented pixels and ends the watch.
  void completeFrame() { saveRows(0, frame_h_); }

  std::deque<TPlatformEvent> queue_;
  std::vector<TRecordedMessage> messages_;
  std::vector<uint8_t> frame_;
  // While a watch runs: the presented pixels, and the bytes of each row that frame_ holds
  // already (one run a row, from saved_from_ to saved_to_; empty when they are equal).
  const uint8_t* source_ = nullptr;
  std::vector<size_t> saved_from_, saved_to_;
  int32_t rows_saved_ = 0;
  int32_t frame_w_ = 0, frame_h_ = 0;
  uint64_t present_count_ = 0;
  uint64_t now_ms_ = 0;
  uint64_t seed_ = kDefaultClockSeed;
  int32_t pointer_x_ = -1, pointer_y_ = -1;
  bool window_open_ = false;
  bool keep_frames_ = true;
  std::string caption_;
  int32_t left_ = 0, top_ = 0;
  int raise_count_ = 0;
  std::function<void(uint32_t)> sleep_hook_;
  std::function<void(uint64_t)> time_listener_;
};
