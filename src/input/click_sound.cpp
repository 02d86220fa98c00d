#include "input/click_sound.h"

#include "platform/data_files.h"
#include "platform/files.h"
#include "sound/tnoty.h"

void playClickSound() {
  if (sound_player) sound_player->PlayFromPack(base_folder + kEffectsPack, 11, 0);
}
