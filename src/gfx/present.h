#pragma once
// "Copy the picture to the window": the whole picture onto the client area at 0,0.
#include "gfx/picture.h"

void presentPicture(const TPicture& picture);
