#pragma once
// What the window shows, for the start of a scene and the transitions that begin from it.
#include "gfx/picture.h"

// Copies the window's present image into out (same size as out). When the backend keeps no
// frame, fallback is taken: every screen shows back_picture, so that is what the window has.
void advWindowImage(TPicture& out, const TPicture& fallback);
