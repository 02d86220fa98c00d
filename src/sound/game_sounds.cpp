/*
 * Turns the game's sound requests into calls on the shared player: music loops from one pack,
 * effects play once from another.
 */
#include "sound/game_sounds.h"

#include "platform/data_files.h"
#include "platform/files.h"
#include "sound/tnoty.h"

void playMusic(int32_t entry) {
  if (sound_player) sound_player->PlayFromPack(base_folder + kMusicPack, entry, 1);
}

void playEffect(int32_t entry) {
  if (entry >= 0 && sound_player) sound_player->PlayFromPack(base_folder + kEffectsPack, entry, 0);
}

void stopSounds() {
  if (sound_player) sound_player->StopPlayers(true, true, false);
}
