#include "platform/audio.h"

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

void installAudio(std::unique_ptr<TAudio> a) { slot() = std::move(a); }

std::unique_ptr<TAudio> makeSilentAudio() {
  return std::make_unique<TVirtualAudio>(nullptr, false);
}
