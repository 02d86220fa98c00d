#pragma once
// The outlined variant of laying text onto a picture: as a white-keyed copy at 100 per cent,
// and every pixel beside the text's ink gets the edge colour.
#include "gfx/picture.h"

void edgeBlendDraw(const TPicture& scratch, TPicture& target, TRect rect, TColor ink,
                   TColor edge);
