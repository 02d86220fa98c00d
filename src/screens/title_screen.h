#pragma once
// The title: the splash picture, the title picture and its two buttons.
#include <array>
#include <string>

#include "gfx/picture.h"

// "はじめから" and "続きから" (CP932), the labels of kTitleButtons.
const std::array<std::string, 2>& titleLabels();

// Pictures 13 (the splash) and 14 (the title) of "\data\pic3.dat", drawn at 0,0 of the picture,
// which keeps its size whatever the entry's size is; nothing when the entry cannot be loaded.
void drawSplashPicture(TPicture& picture);
void drawTitlePicture(TPicture& picture);
// The two button labels, black with a white edge, in their rectangles.
void drawTitleButtons(TPicture& picture);
