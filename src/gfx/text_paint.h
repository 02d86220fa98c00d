#pragma once
// What a text leaves on the picture it is laid on: runs of pixels set to the ink or the edge
// colour, everything else untouched. Kept per layout, so that the screens that draw the same
// texts again and again (menus, panels, side labels) lay them on without drawing their lines.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/picture.h"
#include "gfx/text_layout.h"

// The pixel labels of a laid-on text, one byte a pixel: nothing, ink or edge.
inline constexpr uint8_t kPaintNone = 0, kPaintInk = 1, kPaintEdge = 2;

// Row and columns x0..x1-1 of the landing rect; small, as a text leaves thousands of runs.
struct TPaintRun {
  uint16_t y = 0, x0 = 0, x1 = 0;
  uint8_t label = kPaintNone;
};
// The largest landing rect that runs can describe.
inline constexpr int32_t kPaintMaxSide = 65535;
using TTextPaint = std::vector<TPaintRun>;

// The runs of a w x h label map, row by row, left to right.
TTextPaint paintRuns(const std::vector<uint8_t>& labels, int32_t w, int32_t h);

// Sets the runs' pixels with the landing rect's top-left corner at (left, top): what falls left
// of or above the target is skipped (right and bottom are clipped by the landing rect already).
void paintText(const TTextPaint& runs, TPicture& target, int32_t left, int32_t top, TColor ink,
               TColor edge);

// The same straight from a w x h label map, for a text drawn once.
void paintLabels(const std::vector<uint8_t>& labels, int32_t w, int32_t h, TPicture& target,
                 int32_t left, int32_t top, TColor ink, TColor edge);

// The runs of the text laid out in rect (layoutText) and landing in `landing` (rect as
// overlayRect clips it), plain or outlined, from a bounded cache. Null when the caller is to
// draw it itself: rect is empty or too large, a plain text lands scaled, or the text is new. A
// text is kept the second time it is drawn, so that the ones drawn only once (a damage line,
// a message typed out) cost no more than drawing them.
std::shared_ptr<const TTextPaint> laidTextPaint(const std::string& text, TRect rect,
                                                const TFont& font, TLineStart start,
                                                TRect landing, bool outlined);

// The bytes the cache holds now (for the benchmarks).
size_t textPaintCacheBytes();
