/*
 * Ties virtual plays to the headless clock: each sleep advances them through the time listener,
 * and their end reports go into the platform's event queue.
 */
#include "platform/backends/headless/headless_audio.h"

THeadlessAudio::THeadlessAudio(THeadlessPlatform& clock_source)
    : TVirtualAudio([&clock_source] { return clock_source.nowMs(); },
                    [&clock_source](int32_t voice) {
                      TPlatformEvent ev;
                      ev.kind = TPlatformEvent::Kind::SoundEnded;
                      ev.channel = voice;
                      clock_source.pushEvent(ev);
                    },
                    true),
      platform_(clock_source) {
  platform_.setTimeListener([this](uint64_t now_ms) { advanceTo(now_ms); });
}

// The listener captures this object, so it must not outlive it.
THeadlessAudio::~THeadlessAudio() { platform_.setTimeListener(nullptr); }
