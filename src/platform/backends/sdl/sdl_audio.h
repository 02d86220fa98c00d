#pragma once
// The audio of the SDL build (SDL2_mixer). Without an audio device it says so in one line on
// stderr and gives the silent audio instead, so the game runs on without sound.
#include <memory>

#include "platform/audio.h"

std::unique_ptr<TAudio> makeSdlAudio();
