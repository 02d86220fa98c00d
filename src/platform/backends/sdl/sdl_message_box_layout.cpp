#include "platform/backends/sdl/sdl_message_box_layout.h"

#include <algorithm>
#include <unordered_map>

#include "platform/fonts.h"

namespace {

// A white body above a grey strip that holds the button at its right, as players know it.
constexpr int32_t kMarginX = 24, kMarginTop = 22, kTextToStrip = 22;
constexpr int32_t kStripPad = 11;
constexpr int32_t kLineGap = 3;
constexpr int32_t kButtonMinW = 88, kButtonH = 26, kButtonPadX = 16;
constexpr int32_t kMinWidth = 240;
// A line of the text wraps onto this many lines of the box at most.
constexpr size_t kLinesPerParagraph = 8;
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

size_t nextChar(const std::string& s, size_t i) {
  ++i;
  while (i < s.size() && continuationByte(s[i])) ++i;
  return i;
}

size_t previousChar(const std::string& s, size_t i) {
  --i;
  while (i > 0 && continuationByte(s[i])) --i;
  return i;
}

// Greedy wrapping in time linear in what is shown. Each character's width is measured once,
// and their sum (kerning is off, so it is close to the real width) picks where a line ends;
// one or two measures of that line alone then put the end exactly where the real width says.
class TWrapper {
 public:
  TWrapper(int32_t max_w, size_t max_lines, std::vector<std::string>& out)
      : max_w_(max_w), max_lines_(max_lines), out_(out) {}

  // False once the lines are full and text is left over.
  bool wrap(const std::string& line) {
    if (full()) return false;
    if (max_w_ <= 0 || line.empty()) {
      out_.push_back(line);
      return true;
    }
    size_t shown = 0;
    for (size_t from = 0; from < line.size(); ++shown) {
      if (full()) return false;
      if (shown == kLinesPerParagraph) {
        // One huge line (a scene error quoting its operand) must not push the rest away.
        markCut();
        return true;
      }
      const size_t end = lineEnd(line, from);
      std::string head = line.substr(from, end - from);
      if (end < line.size())  // a broken line loses the spaces it was broken at
        while (!head.empty() && head.back() == ' ') head.pop_back();
      out_.push_back(std::move(head));
      from = end;
    }
    return true;
  }

  bool cut() const { return cut_; }

  // The last line shown ends in an ellipsis that still fits.
  void markCut() {
    cut_ = true;
    if (out_.empty()) return;
    std::string& last = out_.back();
    const std::string kEllipsis = "…";
    while (!last.empty() && max_w_ > 0 && widthOf(last + kEllipsis) > max_w_)
      last.erase(previousChar(last, last.size()));
    last += kEllipsis;
  }

 private:
  bool full() const { return max_lines_ > 0 && out_.size() >= max_lines_; }

  int32_t charWidth(const std::string& line, size_t at, size_t next) {
    const std::string ch = line.substr(at, next - at);
    const auto it = widths_.find(ch);
    if (it != widths_.end()) return it->second;
    return widths_[ch] = widthOf(ch);
  }

  bool fits(const std::string& line, size_t from, size_t end) {
    return widthOf(line.substr(from, end - from)) <= max_w_;
  }

  // Where the line that starts at `from` ends: after its last fitting space when the text goes
  // on, else after its last fitting character; at least one character.
  size_t lineEnd(const std::string& line, size_t from) {
    size_t end = from;
    int64_t sum = 0;
    while (end < line.size()) {
      const size_t next = nextChar(line, end);
      sum += charWidth(line, end, next);
      if (sum > max_w_) break;
      end = next;
    }
    // The sum is a guess; the real width decides.
    while (end > from && !fits(line, from, end)) end = previousChar(line, end);
    while (end < line.size() && fits(line, from, nextChar(line, end))) end = nextChar(line, end);
    if (end == from) return nextChar(line, from);  // not even one character fits
    if (end == line.size()) return end;
    for (size_t i = end; i > from; --i)
      if (line[i - 1] == ' ') return i;
    return end;
  }

  int32_t max_w_;
  size_t max_lines_;
  std::vector<std::string>& out_;
  std::unordered_map<std::string, int32_t> widths_;
  bool cut_ = false;
};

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
                                   int32_t max_text_width, int32_t max_height) {
  TMessageBoxLayout l;
  int32_t unused = 0, font_h = 0;
  measureText(kMessageBoxFace, kMessageBoxPoints, false, "", unused, font_h);
  l.line_height = std::max(1, font_h + kLineGap);
  // Lines beyond what the screen can hold are never laid out, however long the text.
  size_t max_lines = 0;
  if (max_height > 0) {
    const int32_t room = max_height - (kMarginTop + kTextToStrip + kButtonH + 2 * kStripPad);
    max_lines = static_cast<size_t>(std::max(1, (room + kLineGap) / l.line_height));
  }
  TWrapper wrapper(max_text_width, max_lines, l.lines);
  for (const std::string& line : splitMessageLines(text_utf8)) {
    if (!wrapper.wrap(line)) {
      wrapper.markCut();
      break;
    }
  }
  l.cut = wrapper.cut();

  int32_t text_w = 0;
  for (const std::string& line : l.lines) text_w = std::max(text_w, widthOf(line));
  const int32_t text_h = static_cast<int32_t>(l.lines.size()) * l.line_height - kLineGap;
  l.text = {kMarginX, kMarginTop, text_w, text_h};

  const int32_t button_w = std::max(kButtonMinW, widthOf(kButtonLabel) + 2 * kButtonPadX);
  l.width = std::max({kMinWidth, text_w + 2 * kMarginX, button_w + 2 * kStripPad,
                      widthOf(caption_utf8) + kCaptionExtra});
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
