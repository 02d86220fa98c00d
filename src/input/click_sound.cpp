/*
 * Gives menu code one call for the click, hiding the effect number.
 */
#include "input/click_sound.h"

#include "sound/game_sounds.h"

void playClickSound() { playEffect(11); }
