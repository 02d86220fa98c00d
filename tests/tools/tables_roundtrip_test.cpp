// The game's table sources compile, decompile and compile again to the same bytes.
#include <gtest/gtest.h>

#include "table_decompile.h"
#include "tables_support.h"

namespace {

TEST(TablesRoundTrip, EveryContentTableComesBackByteForByte) {
  for (const TTableInfo& table : kDataTables) {
    SCOPED_TRACE(table.stem);
    const std::vector<uint8_t> image = compileContent(table);
    ASSERT_GE(image.size(), 4u);
    std::string toml;
    std::vector<std::string> errors, warnings;
    ASSERT_TRUE(decompileTable(image, table.stem, table, toml, errors, warnings))
        << (errors.empty() ? "" : errors.front());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    std::vector<uint8_t> again;
    ASSERT_TRUE(compileTableSource(toml, "decompiled.toml", table, again, errors))
        << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(again, image);
  }
}

TEST(TablesRoundTrip, TheDecompilerSaysWhatASourceCannotCarry) {
  const TTableInfo& table = tableInfo(TTableId::Trap);
  std::vector<TTrapData> traps(2);
  traps[0].name = "a";
  std::vector<uint8_t> image = buildTableImage<TTrapData>(traps);
  // Records start after the four-byte header, so index 138 is byte 134 of record 0.
  image[4 + 134] = 0x55;  // filler of record 0
  image.push_back(0);     // a byte after the last record
  std::string toml;
  std::vector<std::string> errors, warnings;
  ASSERT_TRUE(decompileTable(image, "t.dat", table, toml, errors, warnings));
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("after the last record"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("record 0"), std::string::npos) << warnings[1];

  // Only 96 bytes follow the header, too few even for record 0, which has a byte 134.
  image.resize(100);  // shorter than the two records it claims
  EXPECT_FALSE(decompileTable(image, "t.dat", table, toml, errors, warnings));
}

TEST(TablesRoundTrip, AnEmptyTableIsAnEmptyArray) {
  const TTableInfo& table = tableInfo(TTableId::Ruin);
  std::vector<uint8_t> image;
  std::vector<std::string> errors;
  ASSERT_TRUE(compileTableSource("ruin = []\n", "r.toml", table, image, errors));
  // The image is the header alone, and as a signed 32-bit number its four bytes read -1, not 0.
  EXPECT_EQ(image, (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
  std::string toml;
  std::vector<std::string> warnings;
  ASSERT_TRUE(decompileTable(image, "r.dat", table, toml, errors, warnings));
  std::vector<uint8_t> again;
  ASSERT_TRUE(compileTableSource(toml, "r.toml", table, again, errors));
  EXPECT_EQ(again, image);
}

}  // namespace
