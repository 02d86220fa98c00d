#pragma once
// The enhanced look's help: pages that tell a new keeper how a day goes, what SP and the
// month's bill are, what the reputation, the visitor bar and the anger mean, how the game is
// lost, and what rooms, traps, boxes, treasures and orders do.
#include <cstddef>
#include <string>
#include <vector>

#include "gfx/picture.h"
#include "gfx/text_block.h"

// The pages' texts, CP932.
const std::vector<std::string>& helpPages();

// A page's text as it is drawn, for the lint and the tests to measure.
TTextBlock helpPageBlock(size_t page);

// One page over a darkened screen, with its number and how to go on (help_overlay.h shows them).
void drawHelpPage(TPicture& picture, size_t page);

// The "？" button that opens the pages, drawn where the status panel leaves room.
void drawHelpButton(TPicture& picture);
