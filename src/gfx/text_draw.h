#pragma once
// Text and numbers drawn into pictures. Text is CP932; "\r" breaks lines. A font colour of
// pure white is changed to (250,250,250) on the caller's font, which keeps it.
#include <cstdint>
#include <string>

#include "gfx/picture.h"
#include "gfx/text_block.h"
#include "gfx/text_layout.h"

void bm_textDraw(const std::string& text, TRect rect, TPicture& picture, TFont& font,
                 TLineStart start = TLineStart::AfterBlank);
void bm_edgeTextDraw(const std::string& text, TRect rect, TPicture& picture, TFont& font,
                     TColor edge);
// The block's text in its rect, outlined in black when it says so; the block's font becomes the
// picture's font, as the screens draw with the picture's font.
void drawTextBlock(TPicture& picture, const TTextBlock& block);
// 1 or 2: the byte length of the character starting at 1-based position.
int32_t bm_charLen(const std::string& text, int32_t position);
void bm_gaugeDraw(TPicture& picture, int32_t& value, int32_t maximum, TRect rect, TColor background,
                  TColor fill);
