#include "gfx/text_layout.h"

#include <algorithm>

#include "gfx/text_masks.h"

void keepTextVisible(TFont& font) {
  if (font.color == kWhite) font.color = TColor{250, 250, 250};
}

namespace {

// Line i starts at y = 5 + i x advance and is drawn while y lies above the height less the
// font size.
int32_t lineAdvance(const TFont& font) {
  const bool large = font.size >= 19;
  return large ? fullWidthOHeight(font) + 10 : font.size + 5;
}

std::string lead(TLineStart start) { return start == TLineStart::AfterBlank ? " " : ""; }

// drawMask's marks in the ink map alone.
void markMask(std::vector<uint8_t>& ink, int32_t w, int32_t h, int32_t x, int32_t y,
              const TTextMask& mask) {
  const int32_t x0 = std::max(x, 0), x1 = std::min(x + mask.width, w);
  const int32_t y0 = std::max(y, 0), y1 = std::min(y + mask.height, h);
  for (int32_t py = y0; py < y1; ++py) {
    const uint8_t* from = mask.ink.data() + static_cast<size_t>(py - y) * mask.width;
    uint8_t* to = ink.data() + static_cast<size_t>(py) * w;
    for (int32_t px = x0; px < x1; ++px) to[px] |= from[px - x] != 0;
  }
}

}  // namespace

std::vector<std::string> textLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\r', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

int32_t lineInkReach(const std::string& line, const TFont& font) {
  const auto mask = lineMask(font, " " + line);
  if (mask->ink.size() < static_cast<size_t>(mask->width) * static_cast<size_t>(mask->height))
    return 0;
  for (int32_t x = mask->width - 1; x >= 0; --x)
    for (int32_t y = 0; y < mask->height; ++y)
      if (mask->ink[static_cast<size_t>(y) * static_cast<size_t>(mask->width) +
                    static_cast<size_t>(x)] != 0)
        return x + 2;  // one past the ink, and the outline's pixel beyond it
  return 0;
}

std::vector<TPlacedLine> placeLines(const std::string& text, TRect rect, const TFont& font,
                                   TLineStart start_at) {
  const int32_t advance = lineAdvance(font);
  std::vector<TPlacedLine> placed;
  int32_t y = 5;
  size_t start = 0;
  // Lines below the box are not laid out at all.
  while (start < text.size() && y < rect.height() - font.size) {
    size_t end = text.find('\r', start);
    const bool last = end == std::string::npos;
    if (last) end = text.size();
    placed.push_back({lead(start_at) + text.substr(start, end - start), y, !last});
    if (last || advance <= 0) break;
    y += advance;
    start = end + 1;
  }
  return placed;
}

std::string textShownIn(const std::string& text, TRect rect, const TFont& font,
                        TLineStart start_at) {
  const size_t blank = lead(start_at).size();
  std::string shown;
  for (const TPlacedLine& line : placeLines(text, rect, font, start_at)) {
    shown += lineShownWithin(font, line.text, std::max(rect.width(), 0)).substr(blank);
    if (line.broken) shown += '\r';
  }
  return shown;
}

TTextScratch layoutText(const std::string& text, TRect rect, const TFont& font,
                        TLineStart start_at, TScratchParts parts) {
  TTextScratch out;
  out.width = std::max(rect.width(), 0);
  out.height = std::max(rect.height(), 0);
  out.ink.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
  const std::vector<TPlacedLine> lines = placeLines(text, rect, font, start_at);
  if (parts == TScratchParts::InkOnly) {
    for (const TPlacedLine& line : lines) markMask(out.ink, out.width, out.height, 0, line.y,
                                                   *lineMask(font, line.text));
    return out;
  }
  TPicture& scratch = out.picture;
  scratch.setSize(rect.width(), rect.height());
  scratch.font = font;
  scratch.fill({0, 0, scratch.width(), scratch.height()}, kWhite);
  // Small fonts are ordinary text on the white ground, large ones filled glyph outlines
  // without a ground; with binary glyphs both leave ink of the font colour on white, and
  // differ only in their line spacing.
  for (const TPlacedLine& line : lines)
    drawMask(scratch, 0, line.y, *lineMask(font, line.text), font.color, &out.ink);
  return out;
}
