#pragma once
// SDL events to the platform's own, and platform events packed into SDL user events so that
// any thread can post them into SDL's thread-safe queue. Private to the SDL backend.
#include <SDL.h>

#include "platform/platform.h"

// False for events the game does not see (key presses, focus changes, unknown user codes).
bool translateSdlEvent(const SDL_Event& in, TPlatformEvent& out);
// A user event of code kSdlUserPushed that translateSdlEvent turns back into `ev`.
SDL_Event packPlatformEvent(const TPlatformEvent& ev);
