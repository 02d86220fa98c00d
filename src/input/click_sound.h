#pragma once
// The click of a chosen menu entry: entry 11 of "\data\sound2.dat", once, on sound_player.
void playClickSound();
