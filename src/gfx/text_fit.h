#pragma once
// Whether a text shows whole where a screen draws it: the checks behind the content lint,
// made on the same line layouts and glyph masks that draw the text, so they cannot drift.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/picture.h"
#include "gfx/text_block.h"
#include "gfx/text_layout.h"
#include "platform/fonts.h"

// The first line of a text that does not show whole, and why; line is 0-based.
struct TTextCut {
  bool cut = false;
  size_t line = 0;
  std::string why;  // UTF-8, e.g. "it is 312 pixels wide; the box is 270"
};

// Line `line` and those after it are not laid out: the box shows `shown` lines.
TTextCut linesLeftOut(size_t shown, size_t line);

// A line's mask drawn with its top-left corner at (x, y) of a box of the given size: cut when
// any of its ink falls outside.
TTextCut inkCut(const TTextMask& mask, int32_t x, int32_t y, int32_t box_width, int32_t box_height);

// The line layout of bm_textDraw and bm_edgeTextDraw: every non-empty line of the text must
// be laid out and its ink must lie inside the rect.
TTextCut textCutIn(const std::string& text, TRect rect, const TFont& font,
                   TLineStart start = TLineStart::AfterBlank);

// Cut as textCutIn says, or when a line's ink runs under one of the gauges.
TTextCut blockCut(const TTextBlock& block, TLineStart start = TLineStart::AfterBlank);
