// Table sources with mistakes: each error names the file and the line.
#include <gtest/gtest.h>

#include "tables_support.h"

namespace {

// One trap record; line 1 is its header.
std::string trap(const std::string& name = "落とし穴", const std::string& extra = "",
                 const std::string& uses = "5", bool with_price = true) {
  return "[[trap]]\n"
         "name = \"" +
         name +
         "\"\n"
         "description = \"浅い穴。\"\n"
         "uses = " +
         uses +
         "\n"
         "rate = 70\n"
         "avoid = 5\n"
         "damage = 4\n" +
         (with_price ? "price = 30\n" : "") + extra;
}

// Gives the errors joined, one to a line, or an empty string when the source compiles. Each call
// also checks that the result agrees with the error list and that a failed compile leaves no
// partial image.
std::string errorsOf(TTableId id, const std::string& toml) {
  std::vector<uint8_t> image;
  std::vector<std::string> errors;
  const bool ok = compileTableSource(toml, "bad.toml", tableInfo(id), image, errors);
  EXPECT_EQ(ok, errors.empty());
  if (!ok) {
    EXPECT_TRUE(image.empty());
  }
  std::string all;
  for (const std::string& e : errors) all += e + "\n";
  return all;
}

TEST(TablesErrors, NameTheFileAndLine) {
  std::string many;
  for (int i = 0; i < 22; ++i) many += trap();
  const struct {
    const char* what;
    TTableId table;
    std::string toml;
    const char* expected;
  } cases[] = {
      {"syntax", TTableId::Trap, "[[trap]]\nname = \"unfinished\n", "bad.toml:2:"},
      {"byte range", TTableId::Trap, trap("落とし穴", "", "300"),
       "bad.toml:4: uses 300 is outside 0..255"},
      {"wrong type", TTableId::Trap, trap("落とし穴", "", "\"five\""),
       "bad.toml:4: uses must be an integer"},
      {"unknown key", TTableId::Trap, trap("落とし穴", "colour = 3\n"),
       "bad.toml:9: unknown key colour"},
      {"missing key", TTableId::Trap, trap() + trap("罠", "", "5", false),
       "bad.toml:9: missing price"},
      {"text too long", TTableId::Trap, trap("あいうえおかきくけこさしすせそた"),
       "bad.toml:2: name is 32 bytes in CP932; at most 30 fit"},
      {"text not in CP932", TTableId::Trap, trap("\xF0\x9F\x90\x89"),
       "bad.toml:2: name holds a character that CP932 lacks"},
      {"other table's records", TTableId::Trap, "[[box]]\nname = \"x\"\n",
       "bad.toml:1: unknown key box"},
      {"too many records", TTableId::Trap, many,
       "bad.toml:169: 22 records; the table holds at most 21"},
      {"list too long", TTableId::Party,
       "[[party]]\nid = 0\nname = \"a\"\ndescription = \"b\"\nmembers = [1, 2, 3, 4]\n"
       "temper = 0\npicture = 0\nportrait = 0\n",
       "bad.toml:5: members holds 4 values; at most 3 fit"},
      {"list value", TTableId::Party,
       "[[party]]\nid = 0\nname = \"a\"\ndescription = \"b\"\nmembers = [1, \"x\"]\n"
       "temper = 0\npicture = 0\nportrait = 0\n",
       "bad.toml:5: a value must be an integer"},
      // What the game would refuse at load does not compile either.
      {"lowest price", TTableId::Trap, trap("落とし穴", "price = -2147483648\n", "5", false),
       "bad.toml:8: record 0: price -2147483648 is outside 0..99999999; the game refuses"},
      {"portrait past the pack", TTableId::Party,
       "[[party]]\nid = 0\nname = \"a\"\ndescription = \"b\"\nmembers = [1]\n"
       "temper = 0\npicture = 0\nportrait = 40\n",
       "bad.toml:8: record 0: portrait 40 is outside 0..39"},
      {"member past the visitors", TTableId::Party,
       "[[party]]\nid = 0\nname = \"a\"\ndescription = \"b\"\nmembers = [1, 41]\n"
       "temper = 0\npicture = 0\nportrait = 0\n",
       "bad.toml:5: record 0: members[1] 41 is outside -1 (none) or 0..40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string errors = errorsOf(c.table, c.toml);
    // Looks for a part of the text, so a message may go on after it and further errors do not fail
    // the case.
    EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
  }
}

TEST(TablesErrors, TextsThatJustFitAndOptionalListsCompile) {
  // Fifteen kana of two bytes each in CP932 just reach the limit; the sixteenth makes the 32 bytes
  // refused above.
  EXPECT_EQ(errorsOf(TTableId::Trap, trap("あいうえおかきくけこさしすせそ")), "");  // 30 bytes
  std::vector<uint8_t> image;
  std::vector<std::string> errors;
  ASSERT_TRUE(
      compileTableSource("[[party]]\nid = 7\nname = \"a\"\ndescription = \"b\"\nmembers = [4]\n"
                         "temper = 2\npicture = 1\nportrait = 7\n",
                         "p.toml", tableInfo(TTableId::Party), image, errors));
  std::vector<TPartyData> parties;
  TTableImageInfo info;
  // Read back with the table parser, so the checks below see the stored values and not the source.
  ASSERT_EQ(parseTableImage(image, kPartyCapacity, parties, info), TTableParse::Ok);
  ASSERT_EQ(parties.size(), 1u);
  // One member was given; the two slots left over are filled with -1, which means none.
  EXPECT_EQ(parties[0].members, (std::array<int32_t, 3>{4, -1, -1}));
  // The source has no taken key at all, which is allowed and leaves its slots at -1.
  for (int32_t slot : parties[0].taken) EXPECT_EQ(slot, -1);
}

}  // namespace
