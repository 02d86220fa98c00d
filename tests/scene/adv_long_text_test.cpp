// Text far longer than its box: a line of 100,000 characters and a page of 10,000 lines show
// exactly what a line that just overflows the box shows, and are never laid out past it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/text_masks.h"
#include "scene/adv_text.h"
#include "scene_harness.h"
#include "text/cp932.h"

namespace {

std::string repeat(const std::string& s, size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

class LongText : public SceneTest {
 protected:
  // Plays one page of `text_lines` in a 400 x 100 box and keeps the picture and the time.
  void playPage(const std::string& text_lines, const std::string& page_command) {
    writeScene("t.adv",
               "@filename data\n@startline\n@font ＭＳ Ｐゴシック,18,255,,\n"
               "@dialog RGB,0,0,0,rect(0,0,400,100),100\n" +
                   text_lines + page_command + "\n@drawbmp\n@endline\n");
    ::testing::internal::CaptureStderr();
    play("t.adv", "", {clickWhenAsked(), clickWhenAsked()});
    ::testing::internal::GetCapturedStderr();
  }
  static bool samePicture(const TPicture& a, const TPicture& b) {
    return a.width() == b.width() && a.height() == b.height() && a.bytes() == b.bytes();
  }
};

TEST_F(LongText, HugeLinesAndPagesShowWhatTheBoxShows) {
  // 400 full-width characters are 9,600 pixels: already far past the 400-pixel box, which
  // shows three lines.
  const std::string overflowing = "//" + repeat("あ", 400) + "\n";
  const std::string huge = "//" + repeat("あ", 100000) + "\n";
  const std::string tail = "//" + repeat("い", 100) + "\n";
  for (const char* command : {"@outstring", "@orderstring 1", "@strslide 0"}) {
    SCOPED_TRACE(command);
    playPage(overflowing + overflowing + repeat(tail, 5), command);
    const TPicture expected = back;
    const uint64_t expected_ms = ended_ms - started_ms;
    ASSERT_TRUE(messages().empty()) << messages().front();

    playPage(huge + huge + repeat(tail, 5), command);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(samePicture(back, expected));
    EXPECT_EQ(ended_ms - started_ms, expected_ms);  // nothing unseen was typed

    if (std::string(command) == "@strslide 0") continue;  // a scroll shows every line in turn
    playPage(huge + huge + repeat(tail, 10000), command);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(samePicture(back, expected));
    if (std::string(command) == "@orderstring 1") {
      EXPECT_EQ(ended_ms - started_ms - 10000 * 50, expected_ms - 5 * 50);  // 50 ms a line
    }
    EXPECT_LE(lineMaskCacheBytes(), kTextMaskCacheBytes);
  }
}

// A sparse 200 GB scene file is no scene, and a FIFO is no file: each says so at once.
TEST_F(LongText, HugeAndSpecialSceneFilesAreRefusedBeforeTheyAreRead) {
  const std::string data = folder + "/data/";
  std::ofstream(data + "huge.adv", std::ios::binary);
  std::filesystem::resize_file(data + "huge.adv", uint64_t{200} << 30);
  ASSERT_EQ(::mkfifo((data + "fifo.adv").c_str(), 0644), 0);
  ::testing::internal::CaptureStderr();
  play("huge.adv", "");
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("ＡＤＶファイルを読み込めません。\r\n", 0), 0u) << messages()[0];
  EXPECT_NE(messages()[0].find("huge.adv\r\nファイルが大きすぎます（上限 4194304 バイト）。"),
            std::string::npos)
      << messages()[0];
  EXPECT_NE(err.find("huge.adv: larger than the 4194304 bytes"), std::string::npos) << err;
  play("fifo.adv", "");
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_NE(messages()[1].find("fifo.adv\r\n通常のファイルではありません"), std::string::npos)
      << messages()[1];
  // Only a file that is not there is said not to exist.
  play("none.adv", "");
  ASSERT_EQ(messages().size(), 3u);
  EXPECT_EQ(messages()[2].rfind("ＡＤＶファイルが存在しません。", 0), 0u) << messages()[2];
}

// The cut is exact: the part of a long line that lies in the box is drawn as the whole line.
TEST(LineShownWithin, KeepsEveryPixelLeftOfTheEdge) {
  TFont font;
  font.face = sj("ＭＳ Ｐゴシック");
  font.size = 18;
  const std::string line = sj(repeat("あiW漢", 500));
  const std::string shown = lineShownWithin(font, line, 300);
  ASSERT_LT(shown.size(), line.size());
  EXPECT_EQ(line.rfind(shown, 0), 0u);  // a prefix, cut between characters
  TTextMask whole, cut;
  ASSERT_TRUE(renderTextMask(toUtf8(font.face), 18, false, toUtf8(line.substr(0, 400)), whole));
  ASSERT_TRUE(renderTextMask(toUtf8(font.face), 18, false, toUtf8(shown), cut));
  ASSERT_GE(cut.width, 300);
  for (int32_t y = 0; y < whole.height; ++y)
    for (int32_t x = 0; x < 300; ++x)
      ASSERT_EQ(whole.ink[static_cast<size_t>(y * whole.width + x)],
                cut.ink[static_cast<size_t>(y * cut.width + x)]);
  EXPECT_EQ(lineShownWithin(font, sj("短い行"), 300), sj("短い行"));
  const std::string wide = sj(repeat("あ", 100000));
  EXPECT_LT(lineMask(font, wide)->width, kTextMaskMaxWidth + 1);
}

// The scene keeps the lines it laid out: asked again in another font, weight, size or width,
// a line must come out as it is drawn afresh.
TEST(AdvLineMask, AKeptLineIsTheLineAsDrawnInEveryFontAndWidth) {
  const std::string line = sj("勇者は宝箱を開けた。Wi-Fi 123");
  TFont plain;
  plain.face = sj("ＭＳ Ｐゴシック");
  plain.size = 14;
  TFont bold = plain;
  bold.bold = true;
  TFont large = plain;
  large.size = 22;
  TFont mincho = plain;
  mincho.face = sj("ＭＳ 明朝");
  for (int pass = 0; pass < 2; ++pass)
    for (const TFont& font : {plain, bold, large, mincho})
      for (const int32_t width : {792, 60, 1}) {
        TTextMask fresh;
        renderTextMask(toUtf8(font.face), font.size, font.bold,
                       toUtf8(lineShownWithin(font, line, width)), fresh);
        const TTextMask kept = advLineMask(font, line, width);
        EXPECT_EQ(kept.width, fresh.width) << "size " << font.size << " width " << width;
        EXPECT_EQ(kept.height, fresh.height) << "size " << font.size << " width " << width;
        EXPECT_EQ(kept.ink, fresh.ink) << "size " << font.size << " width " << width;
      }
}

}  // namespace
