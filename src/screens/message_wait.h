#pragma once
// The message wait: one text in the message panel of back_picture until any button is released.
#include <string>

// Waits in steps of 100 ms in the message-click input mode. False when the program stopped.
bool messageWait(const std::string& text_cp932);
// The same with the text in the dungeon screens' panel D (below the floor map).
bool dungeonMessageWait(const std::string& text_cp932);
