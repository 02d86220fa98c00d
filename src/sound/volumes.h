#pragma once
// The player's volumes and mute, applied to the audio.

// Sets the music and effect volumes from the settings (both silent while muted).
void applySoundSettings();
// The mute key: mutes or unmutes, applies it and saves the settings.
void toggleMute();
