#pragma once
// The battle's pause on a message: the text in the message panel until any button is released.
#include <cstdint>
#include <string>

// Shows text in the message panel of back_picture and waits in steps of 100 ms for a click
// (input mode -1). False when the program stopped.
bool battleMessageWait(const std::string& text_cp932);

// Plays entry n of the effects pack once, when the sound player exists.
void playBattleSound(int32_t n);
