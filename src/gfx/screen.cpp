/*
 * Defines the two shared pictures, both empty until they are given a size.
 */
#include "gfx/screen.h"

TPicture back_picture;
TPicture base_picture;
