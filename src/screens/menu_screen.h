#pragma once
// The common menu screen: its background, the side menu's labels and the message panel.
#include <cstdint>
#include <span>
#include <string>

#include "gfx/picture.h"
#include "gfx/text_block.h"

// The frame colour, the background picture `background` of "\data\pic2.dat" stretched into the
// frame, the character picture `character` of "\data\pic1.dat" on the left, and the darkened
// central panel, side column and black message panel.
void drawMenuBackground(TPicture& picture, int32_t character, int32_t background, TColor colour);

// Labels 0..last (at most 8) into the side-menu entries, white with a black edge. Empty labels
// draw nothing; the column's ground is not redrawn.
void drawSideLabels(TPicture& picture, std::span<const std::string> labels, int32_t last);

// A side menu label (0..8) and a message panel line, as the two routines here draw them.
TTextBlock sideLabelBlock(size_t i, const std::string& label);
TTextBlock messagePanelBlock(const std::string& line);

// Clears the message panel to black and draws line i + 1 of lines 0..last in it (i = -1 shows
// line 0). A line outside the list leaves the panel black.
void drawMessagePanel(TPicture& picture, std::span<const std::string> lines, int32_t last,
                      int32_t i);
