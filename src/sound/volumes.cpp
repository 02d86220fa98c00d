/*
 * Pushes the stored volumes and mute flag to the audio layer; a mute toggle is applied before it
 * is saved.
 */
#include "sound/volumes.h"

#include "platform/audio.h"
#include "platform/player_settings.h"

void applySoundSettings() {
  const TPlayerSettings& s = playerSettings();
  audio().setVolumes(s.mute ? 0 : s.music_volume, s.mute ? 0 : s.effects_volume);
}

void toggleMute() {
  playerSettings().mute = !playerSettings().mute;
  applySoundSettings();
  savePlayerSettings();
}
