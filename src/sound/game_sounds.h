#pragma once
// The game's music and effects on the one long-lived sound player; nothing while it does not
// exist (before start-up, after close).
#include <cstdint>

// Entry of "\data\sound1.dat", looping.
void playMusic(int32_t entry);
// Entry of "\data\sound2.dat", once; a negative entry plays nothing.
void playEffect(int32_t entry);
// Stops the music and the effects.
void stopSounds();
