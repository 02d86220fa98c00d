#pragma once
// A bug report in one file: the session as a runner script. The recorder sits around the real
// backend and writes the seed and every input the game takes (pointer moves, clicks with their
// buttons, the close), with `wait-ms` lines between them, so that velmor-run replays it to the
// same frames and saves.
//
// How time maps: the runner's clock moves only when the game sleeps, and carries out script
// lines at the start of a sleep; events it injects there are what the game polls after that
// sleep. So while recording, the game's clock is the sum of its own sleeps too (it runs as
// slowly as its drawing makes it, never skipping a step), every input is delivered only after
// a sleep, and the wait written before an input is the clock from the sleep at which the runner
// will carry out that line to the sleep after which the game took the input.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/recording_file.h"

class TSessionRecorder : public TPlatform {
 public:
  // Records into `path`, opened at the game's first sleep (a second copy that only shows its
  // box writes nothing). `seed`: the random seed the session is played from.
  TSessionRecorder(std::unique_ptr<TPlatform> inner, std::string path, uint64_t seed);
  ~TSessionRecorder() override;
  TSessionRecorder(const TSessionRecorder&) = delete;
  TSessionRecorder& operator=(const TSessionRecorder&) = delete;

  bool createWindow(const std::string& caption_utf8, int32_t left, int32_t top, int32_t client_w,
                    int32_t client_h) override {
    return inner_->createWindow(caption_utf8, left, top, client_w, client_h);
  }
  void destroyWindow() override;
  void raiseWindow() override { inner_->raiseWindow(); }
  bool pollEvent(TPlatformEvent& ev) override;
  void pushEvent(const TPlatformEvent& ev) override { inner_->pushEvent(ev); }
  void present(const uint8_t* rgb, int32_t w, int32_t h) override { inner_->present(rgb, w, h); }
  const uint8_t* presentedFrame(int32_t& w, int32_t& h) override {
    return inner_->presentedFrame(w, h);
  }
  void messageBox(const std::string& text_utf8, const std::string& caption_utf8) override {
    inner_->messageBox(text_utf8, caption_utf8);
  }
  // Where the last recorded move or click put the pointer, as the runner's backend says.
  bool pointerInClient(int32_t& x, int32_t& y) override;
  uint64_t nowMs() override { return clock_ms_; }
  void sleepMs(uint32_t ms) override;
  // The runner's backend's seed, so that start-up draws the same numbers before the script's
  // `seed` line is carried out at the first sleep.
  uint64_t clockSeed() override;
  bool headless() const override { return inner_->headless(); }

 private:
  void writeBatch();
  void line(const std::string& text);

  std::unique_ptr<TPlatform> inner_;
  std::string path_;
  uint64_t seed_;
  TRecordingFile out_;
  bool started_ = false;  // the first sleep has begun
  bool closed_ = false;   // a close was recorded: nothing follows it
  uint64_t clock_ms_ = 0;
  uint64_t last_sleep_start_ = 0;      // the sleep after which this batch's inputs came
  uint64_t line_clock_ms_ = 0;         // where the runner carries out the next line
  size_t later_lines_ = 0;             // lines of the last batch the runner has still to hand over
  std::vector<TPlatformEvent> batch_;  // inputs taken since the last sleep
  bool pointer_known_ = false;
  int32_t pointer_x_ = 0, pointer_y_ = 0;
};

// The installed backend wrapped in a recorder when VELMOR_RECORD names a file; else as given.
std::unique_ptr<TPlatform> recordSessionIfAsked(std::unique_ptr<TPlatform> backend);

// The lines of a batch of inputs taken between two sleeps, as runner commands: a click takes
// the moves before it, and of trailing moves only the last is kept.
std::vector<std::string> batchCommands(const std::vector<TPlatformEvent>& batch);
