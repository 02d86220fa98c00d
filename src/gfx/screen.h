#pragma once
// The window's two off-screen pictures, which live from start-up to close. Every screen draws
// into back_picture, which is copied to the window at 0,0; base_picture holds the current
// screen's clean background.
#include <cstdint>

#include "gfx/picture.h"

inline constexpr int32_t kClientWidth = 792;
inline constexpr int32_t kClientHeight = 616;
inline constexpr TRect kWholeScreen{0, 0, kClientWidth, kClientHeight};

extern TPicture back_picture;
extern TPicture base_picture;

// Starts a screen's next picture from its clean background: base_picture copied onto
// back_picture.
void backFromBase();
