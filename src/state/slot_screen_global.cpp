#include "shell/globals.h"
#include "state/save_slots.h"

// Kept apart so that code drawing from a given folder does not need the shell's globals.
void drawSlotScreen(TPicture& picture) { drawSlotScreen(picture, base_folder); }
