#pragma once
// The outlined variant of laying text onto a picture: a white-keyed copy at 100 per cent in
// which every pixel beside the text's ink gets the edge colour.
#include <cstdint>
#include <vector>

#include "gfx/picture.h"
#include "gfx/text_layout.h"

// Normalises, clips and scales rect as bm_blendDraw does. Then for each scratch pixel: ink
// replaces the target pixel; a pixel off the scratch's border whose red, green and blue all
// differ from the ink colour, and whose left or right neighbour, or the pixel up-left or
// down-right of it, is ink, gets the edge colour.
void edgeBlendDraw(const TTextScratch& scratch, TPicture& target, TRect rect, TColor ink,
                   TColor edge);

// The labels (text_paint.h) of the scratch laid on a w x h rect: ink, edge or nothing. Only
// white can take the edge, and only when white_differs: no channel of the ink is 255.
std::vector<uint8_t> edgeLabels(const TTextScratch& scratch, int32_t w, int32_t h,
                                bool white_differs);
