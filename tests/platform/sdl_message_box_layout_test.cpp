// The message box's lines, size and picture, without a display.
#include "platform/backends/sdl/sdl_message_box_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fonts.h"

namespace {

// Measures with the box's own face and point size, so the result can be compared directly with the
// wrap limit and the text rectangle.
int32_t widthOf(const std::string& text) {
  int32_t w = 0, h = 0;
  measureText(kMessageBoxFace, kMessageBoxPoints, false, text, w, h);
  return w;
}

// Ink means all three channels are below 64. The picture is packed at three bytes per pixel with
// no row padding, and x and y must lie inside it, as nothing here checks them.
bool inkAt(const std::vector<uint8_t>& rgb, int32_t width, int32_t x, int32_t y) {
  const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
  return p[0] < 64 && p[1] < 64 && p[2] < 64;
}

TEST(MessageBoxLayout, BreaksLinesAtEveryKindOfLineEnd) {
  struct TCase {
    std::string text;
    std::vector<std::string> lines;
  };
  // Empty text still gives one empty line, and a break at the very end adds an empty last line.
  const TCase cases[] = {
      {"", {""}},
      {"一行", {"一行"}},
      {"一\r二", {"一", "二"}},
      {"一\r\n二", {"一", "二"}},
      {"一\n二", {"一", "二"}},
      {"一\r\r二", {"一", "", "二"}},
      {"一\n\r二", {"一", "", "二"}},  // LF then CR is two breaks, not one
      {"一\r\n\r\n二\r", {"一", "", "二", ""}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(splitMessageLines(c.text), c.lines);
  }
}

TEST(MessageBoxLayout, LongLinesWrapWithinTheLimitAndLoseNothing) {
  constexpr int32_t kLimit = 200;
  const std::string japanese = "ファイルのロードに失敗しました。集合ファイルの数は十二個です。";
  const TMessageBoxLayout jl = layoutMessageBox(japanese, "", kLimit);
  // Without this, a layout that never wrapped could still pass the joined comparison below.
  ASSERT_GT(jl.lines.size(), 1u);
  std::string joined;
  for (const std::string& line : jl.lines) {
    EXPECT_LE(widthOf(line), kLimit) << line;
    joined += line;
  }
  EXPECT_EQ(joined, japanese);  // broken between characters, never inside one

  const std::string words = "the quick brown fox jumps over the lazy dog again and again";
  const TMessageBoxLayout wl = layoutMessageBox(words, "", kLimit);
  ASSERT_GT(wl.lines.size(), 1u);
  joined.clear();
  for (const std::string& line : wl.lines) {
    EXPECT_LE(widthOf(line), kLimit) << line;
    EXPECT_NE(line.front(), ' ');
    // The space at a break belongs to neither line, so putting one space back between lines must
    // restore the text.
    EXPECT_NE(line.back(), ' ');
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, words);  // broken at the spaces

  // A limit of 0 leaves lines as they are, however long.
  EXPECT_EQ(layoutMessageBox(japanese, "", 0).lines, std::vector<std::string>{japanese});
}

TEST(MessageBoxLayout, BoxFitsItsTextAndShowsItAboveTheButton) {
  const std::string text = "すでに起動されています。\r二行目";
  const TMessageBoxLayout l = layoutMessageBox(text, "二重起動のテスト", 0);
  ASSERT_EQ(l.lines.size(), 2u);
  // The first line is the longer of the two, so it alone sets the text width.
  EXPECT_EQ(l.text.w, widthOf("すでに起動されています。"));
  EXPECT_GE(l.width, l.text.x + l.text.w);
  EXPECT_GE(l.button.y, l.text.y + l.text.h);
  EXPECT_LE(l.button.x + l.button.w, l.width);
  EXPECT_LE(l.button.y + l.button.h, l.height);

  // Longer text, more lines, a longer caption: a larger box.
  const TMessageBoxLayout wider =
      layoutMessageBox("すでに起動されています。もっと長い行\r二行目", "", 0);
  // The wider box has an empty caption, so its extra width can only come from the text.
  EXPECT_GT(wider.width, l.width);
  EXPECT_GT(layoutMessageBox(text + "\r三行目", "", 0).height, l.height);
  EXPECT_GT(layoutMessageBox("", std::string(120, 'W'), 0).width,
            layoutMessageBox("", "W", 0).width);

  // Ink in each line's band of the text, and nowhere but the text and the button's label.
  for (bool held : {false, true}) {
    SCOPED_TRACE(held);
    const std::vector<uint8_t> rgb = paintMessageBox(l, held);
    ASSERT_EQ(rgb.size(), static_cast<size_t>(l.width) * l.height * 3);
    std::vector<int> ink_in_line(l.lines.size(), 0);
    int stray = 0, on_button = 0;
    for (int32_t y = 0; y < l.height; ++y) {
      for (int32_t x = 0; x < l.width; ++x) {
        if (!inkAt(rgb, l.width, x, y)) continue;
        if (l.text.contains(x, y)) {
          ++ink_in_line[static_cast<size_t>((y - l.text.y) / l.line_height)];
        } else if (l.button.contains(x, y)) {
          ++on_button;
        } else {
          ++stray;
        }
      }
    }
    // Counting per line catches a line left blank or drawn over another, which a total would hide.
    for (int count : ink_in_line) EXPECT_GT(count, 20);
    EXPECT_GT(on_button, 10);
    // Borders and background must therefore stay lighter than the ink threshold, or they would
    // count as stray.
    EXPECT_EQ(stray, 0);
  }
  EXPECT_NE(paintMessageBox(l, true), paintMessageBox(l, false));
}

}  // namespace
