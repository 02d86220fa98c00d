#pragma once
// The raid screen's panel picture (entry 15 of "\data\pic3.dat"), loaded once at start-up.
#include "gfx/picture.h"

extern TPicture raid_panel_picture;
