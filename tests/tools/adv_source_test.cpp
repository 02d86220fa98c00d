// velmor-adv's compile and decompile: exact round trips and errors that name the line.
#include <gtest/gtest.h>

#include "scene/adv_codec.h"
#include "scene/adv_source.h"
#include "text/cp932.h"

TEST(AdvSource, CompileThenDecompileGivesTheSourceAndBackTheBytes) {
  const std::string source =
      "@filename data\n@startline\n@label プロローグ\r\n//魔王の怒り～ロスカル\r//$name\n@endline";
  std::vector<uint8_t> stored;
  std::string error, back;
  ASSERT_TRUE(advCompileSource(source, stored, error)) << error;
  EXPECT_EQ(advDecode(stored), sj(source));
  ASSERT_TRUE(advDecompile(stored, back, error)) << error;
  EXPECT_EQ(back, source);
  std::vector<uint8_t> again;
  ASSERT_TRUE(advCompileSource(back, again, error));
  EXPECT_EQ(again, stored);
}

TEST(AdvSource, ByteOrderMarkIsDropped) {
  std::vector<uint8_t> with, without;
  std::string error;
  // EF BB BF is the UTF-8 byte order mark; it must leave no trace in the stored bytes.
  ASSERT_TRUE(advCompileSource("\xEF\xBB\xBF@filename data", with, error));
  ASSERT_TRUE(advCompileSource("@filename data", without, error));
  EXPECT_EQ(with, without);
}

TEST(AdvSource, ErrorsNameTheLine) {
  struct TCase {
    std::string source;
    const char* line;
  } cases[] = {
      {"@filename data\n//\xF0\x9F\x98\x80\n", "2: "},
      {std::string("a\r\nb\r\nc\0d", 9), "3: "},
      {"a\rb\r\n\xFF", "3: "},
  };
  for (const TCase& c : cases) {
    std::vector<uint8_t> stored;
    std::string error;
    EXPECT_FALSE(advCompileSource(c.source, stored, error));
    EXPECT_EQ(error.rfind(c.line, 0), 0u) << error;
  }
  std::string text, error;
  // Bytes that decode to a lone lead byte are no scene text.
  EXPECT_FALSE(advDecompile(advEncode(std::string("ok\n\x81", 4)), text, error));
  EXPECT_EQ(error.rfind("2: ", 0), 0u) << error;
}
