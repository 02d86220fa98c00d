#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "text/cp932.h"

TEST(Cp932, RoundTripsGameText) {
  // The wave dash and the full-width tilde must survive a round trip (Microsoft's table).
  for (const char* s : {"ヴェルモア v1.1", "すでに起動されています。", "～－", "ロスカル・ノア", "ＭＳ Ｐゴシック"}) {
    std::string back;
    ASSERT_TRUE(toUtf8Exact(sj(s), back)) << s;
    EXPECT_EQ(back, s);
  }
}

TEST(Cp932, WaveDashBytesRoundTrip) {
  // 0x8160 (the wave dash of game text) must come back as the same two bytes.
  const std::string bytes("\x81\x60\x81\x7C", 4);
  EXPECT_EQ(sj(toUtf8(bytes)), bytes);
  EXPECT_EQ(sj("〜"), std::string("\x81\x60", 2));
}

TEST(Cp932, LeadBytesAndReplacement) {
  const std::string a = sj("あa");
  ASSERT_EQ(a.size(), 3u);
  EXPECT_TRUE(isLeadByte(static_cast<unsigned char>(a[0])));
  EXPECT_FALSE(isLeadByte('a'));
  std::string out;
  EXPECT_FALSE(sjExact("\xF0\x9F\x98\x80x", out));  // an emoji has no CP932 form
  EXPECT_EQ(out, "?x");
  EXPECT_EQ(toUtf8(std::string("\x81", 1)), "\xEF\xBF\xBD");
}

// Text below 0x80 is taken as it is without the tables: both tables must agree on every such
// byte, alone and among other characters.
TEST(Cp932, EveryByteBelow0x80IsTheSameCharacterInBothTables) {
  iconv_t to_utf8 = iconv_open("UTF-8", "CP932");
  ASSERT_NE(to_utf8, reinterpret_cast<iconv_t>(-1));
  for (int c = 0; c < 0x80; ++c) {
    char in = static_cast<char>(c), out[8] = {};
    char* src = &in;
    char* dst = out;
    size_t src_left = 1, dst_left = sizeof out;
    ASSERT_NE(iconv(to_utf8, &src, &src_left, &dst, &dst_left), static_cast<size_t>(-1)) << c;
    EXPECT_EQ(std::string(out, static_cast<size_t>(dst - out)), std::string(1, in)) << c;
    EXPECT_EQ(toUtf8(std::string(1, in)), std::string(1, in)) << c;
    EXPECT_EQ(sj(std::string(1, in)), std::string(1, in)) << c;
    // Among converted characters, and after a bad byte, the converter starts afresh each time.
    EXPECT_EQ(toUtf8(sj("金") + in), "金" + std::string(1, in)) << c;
  }
  iconv_close(to_utf8);
  EXPECT_EQ(toUtf8(std::string("\x82")), "\xEF\xBF\xBD");
  EXPECT_EQ(toUtf8(sj("ロスカル") + "\\~"), "ロスカル\\~");
}
