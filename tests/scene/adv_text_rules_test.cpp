// The scene file's bytes, lines, numbers, fields and label lookup.
#include <gtest/gtest.h>

#include "scene/adv_codec.h"
#include "scene/adv_lines.h"
#include "scene/adv_number.h"
#include "scene/adv_split.h"
#include "text/cp932.h"

// The last three bytes test the wrap at 256 and a NUL inside the text; the explicit length 3 keeps
// that NUL from ending the literal.
TEST(AdvCodec, ShiftsEveryByteButTheFirstAndRoundTrips) {
  const std::string text = sj("@filename data\r\n@label プロローグ\r\n") + std::string("\xFF\x00\x01", 3);
  const std::vector<uint8_t> stored = advEncode(text);
  ASSERT_EQ(stored.size(), text.size());
  EXPECT_EQ(stored[0], static_cast<uint8_t>(text[0]));
  for (size_t i = 1; i < text.size(); ++i)
    EXPECT_EQ(stored[i], static_cast<uint8_t>(static_cast<uint8_t>(text[i]) + kAdvByteShift));
  EXPECT_EQ(advDecode(stored), text);
  EXPECT_EQ(advDecode({}), "");
}

// A break ends a line and does not open a new one: "a\r\n" is one line, "\r\n\r\n" two empty ones.
// At a NUL the part of the line before it still counts, so "b\0c" gives "b", and all that follows
// is dropped.
TEST(AdvCodec, SplitsAtEveryKindOfLineBreakAndStopsAtNul) {
  struct TCase {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\r\n", {"a"}},
      {"a\n\nb", {"a", "", "b"}},
      {"\r\n\r\n", {"", ""}},
      {std::string("a\nb\0c\nd", 7), {"a", "b"}},
      {"", {}},
  };
  for (const TCase& c : cases) EXPECT_EQ(advSplitLines(c.text), c.lines) << c.text;
}

// Hex is taken as a 32-bit pattern, so "$FFFFFFFF" is -1, while decimal must fit the signed range
// and 2147483648 is refused. Blanks may lead but not trail.
TEST(AdvNumber, ReadsDecimalAndHexWithBlanksAndSign) {
  struct TCase {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"12", 12},          {"  -7", -7},        {"+3", 3},       {"$1F", 31},
      {"-$10", -16},       {"$FFFFFFFF", -1},   {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},               {"2147483648", std::nullopt},
      {"12 ", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt}, {"$", std::nullopt},
      {"1a", std::nullopt},  {"$1G", std::nullopt}, {"$100000000", std::nullopt},
  };
  for (const TCase& c : cases) EXPECT_EQ(advParseInt(c.text), c.value) << c.text;
}

TEST(AdvSplit, KeepsEmptyFieldsAndBlanks) {
  std::vector<std::string> f;
  EXPECT_EQ(ADVsplit(f, ",", "a, b,,c"), 4);
  EXPECT_EQ(f, (std::vector<std::string>{"a", " b", "", "c"}));
  // The same vector is used again on purpose: its four old fields must be replaced, not added to.
  EXPECT_EQ(ADVsplit(f, ",", "x,"), 2);
  EXPECT_EQ(f.back(), "");
  // An empty text is still one field, an empty one, so the count here is 1 and not 0.
  EXPECT_EQ(ADVsplit(f, ",", ""), 1);
  EXPECT_EQ(f, (std::vector<std::string>{""}));
}

// The result is an index from 0, or -1 if no line matches. The match covers the whole line, so
// "@label" alone finds none of the labels.
TEST(AdvLines, WholeLineMatchIgnoresLetterCaseOfSingleByteLettersOnly) {
  const std::vector<std::string> lines = {
      "@filename data", "@LABEL Story1-1", "@label trail ", "@startline", sj("@label 魔物3"),
  };
  EXPECT_EQ(advFindLine(lines, "@label story1-1"), 1);
  EXPECT_EQ(advFindLine(lines, "@label trail"), -1);  // a trailing blank is part of the line
  EXPECT_EQ(advFindLine(lines, "@STARTLINE"), 3);
  EXPECT_EQ(advFindLine(lines, sj("@label 魔物3")), 4);
  EXPECT_EQ(advFindLine(lines, "@label"), -1);
  // "Ａ" (82 60) and "ａ" (82 81) differ; and a second byte 0x41 ('A') is not folded to 0x61.
  EXPECT_FALSE(advSameText(std::string("\x82\x41", 2), std::string("\x82\x61", 2)));
  EXPECT_TRUE(advSameText("AbC", "aBc"));
}
