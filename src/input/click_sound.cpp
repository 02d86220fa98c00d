#include "input/click_sound.h"

#include "platform/files.h"
#include "sound/tnoty.h"

void playClickSound() {
  if (sound_player) sound_player->PlayFromPack(base_folder + "\\data\\sound2.dat", 11, 0);
}
