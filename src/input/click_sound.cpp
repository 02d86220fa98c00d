#include "input/click_sound.h"

// PENDING(sound player): once the sound player is in the build this plays
// sound_player->PlayFromPack(base_folder + "\\data\\sound2.dat", 11, 0). Until then the click
// is silent.
void playClickSound() {}
