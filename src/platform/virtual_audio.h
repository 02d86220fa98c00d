#pragma once
// Voices that play nothing but keep a device player's state: clip lengths read from the clips'
// headers, modes, positions, the one music stream and the end reports. With a clock, a play
// ends when its length has passed (the headless audio); without one, only when it is stopped
// or closed (a machine without an audio device).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"

class TVirtualAudio : public TAudio {
 public:
  // clock == nullptr: plays never run out by themselves. report: sends a play's end report
  // (a SoundEnded event for the voice). keep_log: record every call.
  TVirtualAudio(std::function<uint64_t()> clock, std::function<void(int32_t voice)> report,
                bool keep_log);

  int32_t createVoice(TAudioKind kind) override;
  void destroyVoice(int32_t voice) override;
  bool open(int32_t voice, const std::vector<uint8_t>& bytes, const std::string& ext) override;
  bool play(int32_t voice) override;
  bool stop(int32_t voice) override;
  bool close(int32_t voice) override;
  bool rewind(int32_t voice) override;
  TAudioMode mode(int32_t voice) const override;
  int64_t position(int32_t voice) const override;
  int64_t length(int32_t voice) const override;

  // Ends, in the order their time came, every play whose length has passed by now_ms.
  void advanceTo(uint64_t now_ms);
  // Ends the voice's play now as though it ran out; false when it was not playing.
  bool finish(int32_t voice);
  // The next call of that operation ("open", "play", "stop", "close", "rewind") fails as a
  // device error would, changing nothing.
  void failNext(const std::string& op) { fail_next_.push_back(op); }

  // One line a call: "play 3", "open 3 .wav 44 bytes 10 ms", "end 3 ran out", "end 3 cut"...
  const std::vector<std::string>& log() const { return log_; }
  void clearLog() { log_.clear(); }
  // Voices that are playing now, in handle order.
  std::vector<int32_t> playingVoices() const;
  TAudioKind kind(int32_t voice) const;

 private:
  struct TVoice {
    TAudioKind kind = TAudioKind::Effect;
    TAudioMode mode = TAudioMode::Closed;
    int64_t length = 0;
    int64_t position = 0;  // where the last play started or stopped
    bool playing = false;
    uint64_t started_at = 0;
  };

  TVoice* find(int32_t voice);
  const TVoice* find(int32_t voice) const;
  bool failing(const std::string& op, int32_t voice);
  int64_t livePosition(const TVoice& v) const;
  // Ends a play: ran_out puts the position at the end. Sends the play's one end report.
  void endPlay(int32_t handle, TVoice& v, bool ran_out);
  void note(const std::string& line);

  std::function<uint64_t()> clock_;
  std::function<void(int32_t)> report_;
  bool keep_log_;
  std::map<int32_t, TVoice> voices_;
  int32_t next_handle_ = 1;
  std::vector<std::string> fail_next_;
  std::vector<std::string> log_;
};
