/*
 * Turns a message and its caption into box geometry, then into RGB24 pixels, without touching a
 * window. layoutMessageBox splits the text at line breaks, wraps each piece, and derives the sizes
 * of text, button and box from measured widths. paintMessageBox takes that finished layout and
 * paints background, text and button in that order, each over the last. Both measure and draw with
 * the same face and size, so the painted text matches the space reserved for it. No state is kept
 * between calls.
 */
#include "platform/backends/sdl/sdl_message_box_layout.h"

#include <algorithm>

#include "platform/fonts.h"

namespace {

// A white body above a grey strip that holds the button at its right, as players know it.
constexpr int32_t kMarginX = 24, kMarginTop = 22, kTextToStrip = 22;
constexpr int32_t kStripPad = 11;
constexpr int32_t kLineGap = 3;
constexpr int32_t kButtonMinW = 88, kButtonH = 26, kButtonPadX = 16;
constexpr int32_t kMinWidth = 240;
// Room for the window manager's buttons beside the caption.
constexpr int32_t kCaptionExtra = 110;
constexpr const char* kButtonLabel = "OK";

struct TRgb {
  uint8_t r, g, b;
};
constexpr TRgb kBody{255, 255, 255}, kStrip{240, 240, 240}, kInk{0, 0, 0};
constexpr TRgb kButtonFace{225, 225, 225}, kButtonHeldFace{204, 228, 247};
constexpr TRgb kButtonEdge{0, 120, 215}, kButtonHeldEdge{0, 84, 153};

int32_t widthOf(const std::string& text) {
  int32_t w = 0, h = 0;
  measureText(kMessageBoxFace, kMessageBoxPoints, false, text, w, h);
  return w;
}

// UTF-8 bytes after a character's first have the form 10xxxxxx. A cut before one would split a
// character: E3 81 82 may be cut only after its third byte.
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Greedy wrapping of one line; a single character wider than the limit still gets a line.
void wrapInto(const std::string& line, int32_t max_w, std::vector<std::string>& out) {
  // A limit of zero or less turns wrapping off, and an empty line skips the loop to stay as a
  // blank row.
  std::string rest = line;
  while (max_w > 0 && widthOf(rest) > max_w) {
    size_t fit = 0;  // bytes of `rest` that fit
    size_t space = std::string::npos;
    // Measures ever longer prefixes, whole characters at a time, up to the first that is too wide.
    // `space` ends up just past the last space that fits, so "ab cd" with room for "ab c" gives
    // fit 4, space 3 and the lines "ab" and "cd".
    for (size_t end = 1; end <= rest.size(); ++end) {
      if (end < rest.size() && continuationByte(rest[end])) continue;
      if (widthOf(rest.substr(0, end)) > max_w) break;
      fit = end;
      if (rest[end - 1] == ' ') space = end;
    }
    if (fit == 0) {  // not even one character fits: give it a line of its own
      fit = 1;
      while (fit < rest.size() && continuationByte(rest[fit])) ++fit;
    } else if (space != std::string::npos && space < rest.size()) {
      fit = space;
    }
    std::string head = rest.substr(0, fit);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    out.push_back(head);
    rest.erase(0, fit);
    // Without this, a lone character wider than the limit would be followed by an extra blank
    // line.
    if (rest.empty()) return;
  }
  out.push_back(rest);
}

// Does no clipping: the rectangle must lie inside the picture, which is why write() tests each
// pixel before calling.
void fill(std::vector<uint8_t>& rgb, int32_t width, const TBoxRect& r, TRgb c) {
  for (int32_t y = r.y; y < r.y + r.h; ++y) {
    for (int32_t x = r.x; x < r.x + r.w; ++x) {
      uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
    }
  }
}

void frame(std::vector<uint8_t>& rgb, int32_t width, const TBoxRect& r, TRgb c) {
  fill(rgb, width, {r.x, r.y, r.w, 1}, c);
  fill(rgb, width, {r.x, r.y + r.h - 1, r.w, 1}, c);
  fill(rgb, width, {r.x, r.y, 1, r.h}, c);
  fill(rgb, width, {r.x + r.w - 1, r.y, 1, r.h}, c);
}

// Ink of one line with its top-left at (x, y), clipped to the picture.
void write(std::vector<uint8_t>& rgb, int32_t width, int32_t height, const std::string& text,
           int32_t x, int32_t y) {
  TTextMask mask;
  if (!renderTextMask(kMessageBoxFace, kMessageBoxPoints, false, text, mask)) return;
  for (int32_t my = 0; my < mask.height; ++my) {
    for (int32_t mx = 0; mx < mask.width; ++mx) {
      const int32_t px = x + mx, py = y + my;
      if (px < 0 || py < 0 || px >= width || py >= height) continue;
      // Any nonzero mask value becomes solid ink; nothing is blended with the background.
      if (mask.ink[static_cast<size_t>(my) * mask.width + mx] == 0) continue;
      fill(rgb, width, {px, py, 1, 1}, kInk);
    }
  }
}

}  // namespace

std::vector<std::string> splitMessageLines(const std::string& text_utf8) {
  // Starting with one line means empty text still yields one, and a trailing break yields a final
  // blank line.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text_utf8.size(); ++i) {
    const char c = text_utf8[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text_utf8.size() && text_utf8[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

TMessageBoxLayout layoutMessageBox(const std::string& text_utf8, const std::string& caption_utf8,
                                   int32_t max_text_width) {
  TMessageBoxLayout l;
  for (const std::string& line : splitMessageLines(text_utf8)) {
    wrapInto(line, max_text_width, l.lines);
  }
  int32_t unused = 0, font_h = 0;
  measureText(kMessageBoxFace, kMessageBoxPoints, false, "", unused, font_h);
  l.line_height = font_h + kLineGap;

  int32_t text_w = 0;
  for (const std::string& line : l.lines) text_w = std::max(text_w, widthOf(line));
  // The gap lies only between lines, so the last one's is taken off: two lines of a 15-pixel font
  // give 2 * 18 - 3 = 33.
  const int32_t text_h = static_cast<int32_t>(l.lines.size()) * l.line_height - kLineGap;
  l.text = {kMarginX, kMarginTop, text_w, text_h};

  const int32_t button_w = std::max(kButtonMinW, widthOf(kButtonLabel) + 2 * kButtonPadX);
  // The widest need wins. With 100 pixels of text and a short caption, 148 for the text and 110
  // for the button both lose to the minimum of 240.
  l.width = std::max({kMinWidth, text_w + 2 * kMarginX, button_w + 2 * kStripPad,
                      widthOf(caption_utf8) + kCaptionExtra});
  // Continuing with a text height of 33: the strip starts at 22 + 33 + 22 = 77, the box is 77 + 26
  // + 22 = 125 high, and the button's top is at 88.
  const int32_t strip_top = l.text.y + l.text.h + kTextToStrip;
  l.height = strip_top + kButtonH + 2 * kStripPad;
  l.button = {l.width - kStripPad - button_w, strip_top + kStripPad, button_w, kButtonH};
  return l;
}

std::vector<uint8_t> paintMessageBox(const TMessageBoxLayout& l, bool button_held) {
  std::vector<uint8_t> rgb(static_cast<size_t>(l.width) * l.height * 3);
  // Undoes the layout's sum for the button's top, so both must use the same padding.
  const int32_t strip_top = l.button.y - kStripPad;
  fill(rgb, l.width, {0, 0, l.width, strip_top}, kBody);
  fill(rgb, l.width, {0, strip_top, l.width, l.height - strip_top}, kStrip);
  for (size_t i = 0; i < l.lines.size(); ++i) {
    write(rgb, l.width, l.height, l.lines[i], l.text.x,
          l.text.y + static_cast<int32_t>(i) * l.line_height);
  }

  fill(rgb, l.width, l.button, button_held ? kButtonHeldFace : kButtonFace);
  // The blue edge marks the button that Enter presses.
  frame(rgb, l.width, l.button, button_held ? kButtonHeldEdge : kButtonEdge);
  int32_t label_w = 0, label_h = 0;
  measureText(kMessageBoxFace, kMessageBoxPoints, false, kButtonLabel, label_w, label_h);
  // The held label moves one pixel right and down, so the button looks pressed in.
  const int32_t shift = button_held ? 1 : 0;
  write(rgb, l.width, l.height, kButtonLabel, l.button.x + (l.button.w - label_w) / 2 + shift,
        l.button.y + (l.button.h - label_h) / 2 + shift);
  return rgb;
}
