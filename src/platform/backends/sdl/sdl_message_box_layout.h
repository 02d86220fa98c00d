#pragma once
// Where the message box puts its lines and its OK button, and the picture it shows, kept apart
// from the window so that both can be checked without a display. Pixels at 96 dpi. Private to
// the SDL backend.
#include <cstdint>
#include <string>
#include <vector>

struct TBoxRect {
  int32_t x = 0, y = 0, w = 0, h = 0;
  bool contains(int32_t px, int32_t py) const {
    return px >= x && py >= y && px < x + w && py < y + h;
  }
};

struct TMessageBoxLayout {
  int32_t width = 0, height = 0;   // the client area
  std::vector<std::string> lines;  // after breaking and wrapping, UTF-8
  bool cut = false;                // some of the text is not shown
  int32_t line_height = 0;         // from one line's top to the next
  TBoxRect text;                   // the block the lines fill, top-left aligned
  TBoxRect button;
};

// The face and size the box writes in.
inline constexpr const char* kMessageBoxFace = "ＭＳ Ｐゴシック";
inline constexpr int32_t kMessageBoxPoints = 11;

// Breaks at CR LF, a lone CR and a lone LF: game text uses all three.
std::vector<std::string> splitMessageLines(const std::string& text_utf8);

// Lines wider than max_text_width are wrapped, at the last space when there is one, else
// between characters (0: never); one line of the text takes at most 8 lines of the box, the
// rest of it cut. The box is wide enough for the caption too. With max_height, the box is at
// most that high (one line at the least): the text is cut after the last line that fits. The
// time taken grows with what is shown, not with the text. A cut ends its line in "…".
TMessageBoxLayout layoutMessageBox(const std::string& text_utf8, const std::string& caption_utf8,
                                   int32_t max_text_width, int32_t max_height = 0);

// The client area as RGB24 rows, with the button drawn up or held down.
std::vector<uint8_t> paintMessageBox(const TMessageBoxLayout& layout, bool button_held);
