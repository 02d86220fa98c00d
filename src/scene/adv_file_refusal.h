#pragma once
// A scene file that cannot be read. A missing one gets the game's own box; one that is there
// but refused (a folder, a FIFO, a device, a file above kAdvFileLimit) gets a box that names it
// and says why, and a line on stderr, so that nobody looks for a file that exists.
#include <string>

#include "platform/files.h"

// The box's text for `path` (a game path, CP932); read is not Ok.
std::string advUnreadableText(const std::string& path, TFileRead read);
// Shows that box, with the stderr line for a refusal.
void reportUnreadableScene(const std::string& path, TFileRead read);
