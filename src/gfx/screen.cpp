/*
 * Defines the two shared pictures; the background is copied over unscaled.
 */
#include "gfx/screen.h"

TPicture back_picture;
TPicture base_picture;

void backFromBase() { back_picture.copyRect(kWholeScreen, base_picture, kWholeScreen); }
