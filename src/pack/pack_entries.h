#pragma once
// How many entries a pack holds, for the loaders that check the picture numbers they hand on
// before any of them reaches the pack's own message boxes.
#include <cstdint>
#include <string>

// The entry count of the pack at the game path (0..50), or -1 when the file cannot be read or
// its directory is none of ours. Shows no message box.
int32_t packEntryCount(const std::string& path);
