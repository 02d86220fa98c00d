#pragma once
// Events that other threads (SDL_mixer's end-of-play callbacks) post into the SDL queue with
// SDL_PushEvent, which is thread-safe. The SDL backend's pollEvent turns them into
// TPlatformEvent::Kind::SoundEnded (data1 = the channel) and Kind::Raise.
#include <cstdint>

inline constexpr int32_t kSdlUserSoundEnded = 1;  // SDL_USEREVENT code; data1 = channel id
inline constexpr int32_t kSdlUserRaise = 2;       // a second copy asked us to come forward
// TPlatform::pushEvent from any thread: data1 = x | y << 32, data2 = kind | button << 8 |
// channel << 32 (each as 32 unsigned bits).
inline constexpr int32_t kSdlUserPushed = 3;
