#include <gtest/gtest.h>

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
