/*
 * Simulates playback by bookkeeping alone: a voice is opened, moves between playing and stopped,
 * and is closed again, while the position of a running play is worked out from the clock on
 * request. A play that ends, cut or run out, goes through endPlay, which fixes the position, logs
 * the end and sends the report. A running play reaches its end only when advanceTo or finish is
 * called. Operations that return a bool refuse an unknown voice.
 */
#include "platform/virtual_audio.h"

#include <algorithm>
#include <utility>

#include "platform/clip_length.h"

TVirtualAudio::TVirtualAudio(std::function<uint64_t()> clock, std::function<void(int32_t)> report,
                             bool keep_log)
    : clock_(std::move(clock)), report_(std::move(report)), keep_log_(keep_log) {}

int32_t TVirtualAudio::createVoice(TAudioKind kind) {
  // Handles count up and are not reused, so an old handle cannot reach a newer voice.
  const int32_t handle = next_handle_++;
  voices_[handle].kind = kind;
  note("create " + std::to_string(handle) + (kind == TAudioKind::Music ? " music" : " effect"));
  return handle;
}

void TVirtualAudio::destroyVoice(int32_t voice) {
  if (TVoice* v = find(voice); v && v->playing) endPlay(voice, *v, false);
  voices_.erase(voice);
  note("destroy " + std::to_string(voice));
}

bool TVirtualAudio::open(int32_t voice, const std::vector<uint8_t>& bytes, const std::string& ext) {
  TVoice* v = find(voice);
  int64_t ms = 0;
  const std::string what =
      std::to_string(voice) + " " + ext + " " + std::to_string(bytes.size()) + " bytes";
  // failing comes first, so a planned failure is used up even if the call would be refused anyway.
  // An open voice must be closed before it can be opened again.
  if (failing("open", voice) || !v || v->mode != TAudioMode::Closed ||
      !clipLengthMs(bytes, ext, ms)) {
    note("open " + what + " failed");
    return false;
  }
  // A clip always lasts a little, so an open voice never looks as though it had run out.
  v->length = std::max<int64_t>(ms, 1);
  v->position = 0;
  v->mode = TAudioMode::Open;
  note("open " + what + " " + std::to_string(v->length) + " ms");
  return true;
}

bool TVirtualAudio::play(int32_t voice) {
  TVoice* v = find(voice);
  if (failing("play", voice) || !v || v->mode == TAudioMode::Closed) return false;
  note("play " + std::to_string(voice));
  if (v->playing) endPlay(voice, *v, false);
  // A clip that ran out stays at its end until rewind. One that was stopped part-way, say at 400
  // of 1000 ms, skips this branch and starts again from 0.
  if (v->position == v->length) {
    // Played from the end: over as soon as it starts.
    v->mode = TAudioMode::Stopped;
    endPlay(voice, *v, true);
    return true;
  }
  // Only one music voice plays at a time: starting one cuts the others, and each of those sends
  // its end report. Effects overlap freely.
  if (v->kind == TAudioKind::Music) {
    for (auto& [h, other] : voices_)
      if (h != voice && other.kind == TAudioKind::Music && other.playing) endPlay(h, other, false);
  }
  v->playing = true;
  v->mode = TAudioMode::Playing;
  v->position = 0;
  v->started_at = clock_ ? clock_() : 0;
  return true;
}

bool TVirtualAudio::stop(int32_t voice) {
  TVoice* v = find(voice);
  if (failing("stop", voice) || !v || v->mode == TAudioMode::Closed) return false;
  note("stop " + std::to_string(voice));
  if (v->playing) endPlay(voice, *v, false);
  v->mode = TAudioMode::Stopped;
  return true;
}

bool TVirtualAudio::close(int32_t voice) {
  TVoice* v = find(voice);
  if (failing("close", voice) || !v) return false;
  note("close " + std::to_string(voice));
  if (v->playing) endPlay(voice, *v, false);
  v->mode = TAudioMode::Closed;
  v->length = 0;
  v->position = 0;
  return true;
}

bool TVirtualAudio::rewind(int32_t voice) {
  TVoice* v = find(voice);
  if (failing("rewind", voice) || !v || v->mode == TAudioMode::Closed) return false;
  note("rewind " + std::to_string(voice));
  if (v->playing) endPlay(voice, *v, false);
  // Must follow endPlay, which stores the position where the play was cut.
  v->position = 0;
  return true;
}

TAudioMode TVirtualAudio::mode(int32_t voice) const {
  const TVoice* v = find(voice);
  return v ? v->mode : TAudioMode::Closed;
}

int64_t TVirtualAudio::position(int32_t voice) const {
  const TVoice* v = find(voice);
  return v ? livePosition(*v) : 0;
}

int64_t TVirtualAudio::length(int32_t voice) const {
  const TVoice* v = find(voice);
  return v ? v->length : 0;
}

// Due plays are collected before any is ended, because sorting by end time needs them all; equal
// times go in handle order. A play started at 100 with length 50 is due at 150. finish looks each
// handle up again, so a voice that is gone or no longer playing by then is skipped.
void TVirtualAudio::advanceTo(uint64_t now_ms) {
  std::vector<std::pair<uint64_t, int32_t>> due;
  for (const auto& [h, v] : voices_) {
    const uint64_t end = v.started_at + static_cast<uint64_t>(v.length);
    if (v.playing && end <= now_ms) due.emplace_back(end, h);
  }
  std::sort(due.begin(), due.end());
  for (const auto& [end, h] : due) finish(h);
}

bool TVirtualAudio::finish(int32_t voice) {
  TVoice* v = find(voice);
  if (!v || !v->playing) return false;
  endPlay(voice, *v, true);
  return true;
}

std::vector<int32_t> TVirtualAudio::playingVoices() const {
  std::vector<int32_t> out;
  for (const auto& [h, v] : voices_)
    if (v.playing) out.push_back(h);
  return out;
}

TAudioKind TVirtualAudio::kind(int32_t voice) const {
  const TVoice* v = find(voice);
  return v ? v->kind : TAudioKind::Effect;
}

TVirtualAudio::TVoice* TVirtualAudio::find(int32_t voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

const TVirtualAudio::TVoice* TVirtualAudio::find(int32_t voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

bool TVirtualAudio::failing(const std::string& op, int32_t voice) {
  auto it = std::find(fail_next_.begin(), fail_next_.end(), op);
  if (it == fail_next_.end()) return false;
  // Removes one entry only, so an operation queued twice fails twice.
  fail_next_.erase(it);
  note(op + " " + std::to_string(voice) + " device error");
  return true;
}

int64_t TVirtualAudio::livePosition(const TVoice& v) const {
  if (!v.playing || !clock_) return v.position;
  // Short of the end until the end is reported, so only a play that ran out sits there.
  const int64_t elapsed = static_cast<int64_t>(clock_() - v.started_at);
  // With length 10 and a start at 100, clock 105 gives 5 and clock 130 gives 9.
  return std::min(v.position + elapsed, v.length - 1);
}

void TVirtualAudio::endPlay(int32_t handle, TVoice& v, bool ran_out) {
  // Has to be read while playing is still true, since livePosition otherwise returns the stored
  // position.
  v.position = ran_out ? v.length : livePosition(v);
  v.playing = false;
  if (v.mode == TAudioMode::Playing) v.mode = TAudioMode::Stopped;
  note("end " + std::to_string(handle) + (ran_out ? " ran out" : " cut"));
  // Sent last, so the receiver finds the voice already stopped, with its final position.
  if (report_) report_(handle);
}

void TVirtualAudio::note(const std::string& line) {
  if (keep_log_) log_.push_back(line);
}
