#pragma once
// The headless audio: virtual plays on the headless platform's clock. A play ends when its
// clip's length has passed in virtual time (or at once through finish()), and its end report is
// queued as a platform event like the SDL audio's. Every call is logged.
#include "platform/backends/headless/headless_platform.h"
#include "platform/virtual_audio.h"

class THeadlessAudio : public TVirtualAudio {
 public:
  // Listens to the platform's clock until destroyed; the platform must outlive it.
  explicit THeadlessAudio(THeadlessPlatform& clock_source);
  ~THeadlessAudio() override;
  THeadlessAudio(const THeadlessAudio&) = delete;
  THeadlessAudio& operator=(const THeadlessAudio&) = delete;

 private:
  THeadlessPlatform& platform_;
};
