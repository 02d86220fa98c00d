#pragma once
// The day's status screen: the hero's and the dungeon's figures in the central panel and the
// bar of tomorrow's visitors under them.
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/picture.h"

// The status text from the live game state, every line ending in "\r" (CP932).
std::string statusText();

// One segment of the visitor bar: filled from start_x to the bar's right end, so later
// segments cover the right part of earlier ones; the label is written at (start_x, 3).
struct TBarSegment {
  TColor colour;
  int32_t start_x = 0;
  std::string label;  // CP932
  friend bool operator==(const TBarSegment&, const TBarSegment&) = default;
};

// Where a share s (percent) of the 260-pixel bar starts: Round(2.6 s), halves to even.
int32_t barX(int32_t share);
// The segments in drawing order, from the live guest level and odds.
std::vector<TBarSegment> visitorBarSegments();

// Draws the status text into the central panel and the visitor bar at (262, 430).
void drawStatusPanel(TPicture& picture);
