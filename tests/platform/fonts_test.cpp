/*
 * Checks that Windows face names, known or not, resolve to Japanese font files, and that rendered
 * text masks hold only 0 or 1 per pixel with a believable amount of ink.
 */
#include <gtest/gtest.h>

#include "platform/fonts.h"

TEST(Fonts, WindowsFacesMapToIpaFonts) {
  EXPECT_NE(fontFileFor("ＭＳ Ｐゴシック").find("ipagp"), std::string::npos);
  const std::string mincho = fontFileFor("ＭＳ 明朝");  // may be Debian's alias link
  EXPECT_TRUE(mincho.find("ipam") != std::string::npos || mincho.find("mincho") != std::string::npos)
      << mincho;
  EXPECT_NE(fontFileFor("Some Face").find("ipagp"), std::string::npos);
}

TEST(Fonts, GlyphsAreBinary) {
  TTextMask m;
  ASSERT_TRUE(renderTextMask("ＭＳ Ｐゴシック", 12, false, "ロスカル", m));
  ASSERT_GT(m.width, 0);
  size_t ink = 0;
  for (uint8_t v : m.ink) {
    ASSERT_LE(v, 1);
    ink += v;
  }
  EXPECT_GT(ink, 20u);
}
