/*
 * Holds the process's one audio backend and falls back to a silent one when it is first asked for
 * with none installed.
 */
#include "platform/audio.h"

#include "platform/platform.h"
#include "platform/virtual_audio.h"

namespace {
std::unique_ptr<TAudio>& slot() {
  static std::unique_ptr<TAudio> a;
  return a;
}
}  // namespace

TAudio& audio() {
  if (!slot()) slot() = makeSilentAudio();
  return *slot();
}

// Destroys the backend held before, so references obtained earlier from audio() end here.
void installAudio(std::unique_ptr<TAudio> a) { slot() = std::move(a); }

std::unique_ptr<TAudio> makeSilentAudio() {
  auto report = [](int32_t voice) {
    TPlatformEvent ev;
    ev.kind = TPlatformEvent::Kind::SoundEnded;
    ev.channel = voice;
    // Without a platform there is no queue to take the report, and it is dropped.
    if (platformInstalled()) platform().pushEvent(ev);
  };
  return std::make_unique<TVirtualAudio>(nullptr, report, false);
}
