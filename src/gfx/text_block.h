#pragma once
// A text as a screen draws it, with what the drawing needs and what the content lint measures:
// the rect, the font, plain or outlined, and the gauges the screen draws beside its lines.
#include <string>
#include <vector>

#include "gfx/picture.h"

struct TTextBlock {
  std::string text;  // CP932, "\r" between lines
  TRect rect;
  TFont font;
  bool outlined = false;      // bm_edgeTextDraw with a black edge; else bm_textDraw
  std::vector<TRect> gauges;  // screen coordinates
};
