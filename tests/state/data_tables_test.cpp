// Loading the nine tables: records in, records cut off at the capacity, broken files refused.
#include <gtest/gtest.h>

#include <vector>

#include "platform/files.h"
#include "platform/le_bytes.h"
#include "state/table_image.h"
#include "state_fixture.h"

namespace {

class DataTablesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    clearAllTables();
  }
  std::string file(const char* name, const std::vector<uint8_t>& bytes) {
    const std::string path = dir() + "\\" + name;
    EXPECT_TRUE(writeFileAtomic(hostPath(path), bytes));
    return path;
  }
  static std::vector<uint8_t> trapImage(int32_t last_index, size_t records) {
    std::vector<uint8_t> b(4 + records * TTrapData::kSize, 0);
    writeI32LE(b.data(), last_index);
    for (size_t i = 0; i < records; ++i) {
      uint8_t* r = b.data() + 4 + i * TTrapData::kSize;
      r[0] = static_cast<uint8_t>('A' + i % 26);           // name
      r[132] = static_cast<uint8_t>(i + 1);                // uses
      r[133] = 0xF6;                                       // rate -10
      writeI32LE(r + 140, static_cast<int32_t>(100 + i));  // damage
    }
    return b;
  }
};

TEST_F(DataTablesTest, LoadsRecordsFieldByField) {
  ASSERT_TRUE(loadDataTable(trap_table, file("trapdata.dat", trapImage(2, 3))));
  EXPECT_EQ(trap_table[1].name, "B");
  EXPECT_EQ(trap_table[2].uses, 3);
  EXPECT_EQ(trap_table[2].rate, -10);
  EXPECT_EQ(trap_table[2].damage, 102);
  EXPECT_EQ(trap_table[3], TTrapData{});
}

TEST_F(DataTablesTest, LastIndexDecidesHowManyRecordsLoad) {
  // Fewer claimed than present: the rest is ignored.
  ASSERT_TRUE(loadDataTable(trap_table, file("a.dat", trapImage(0, 3))));
  EXPECT_EQ(trap_table[0].uses, 1);
  EXPECT_EQ(trap_table[1], TTrapData{});
  // L = -1 (or below) leaves the table as it was.
  ASSERT_TRUE(loadDataTable(trap_table, file("b.dat", trapImage(-1, 0))));
  ASSERT_TRUE(loadDataTable(trap_table, file("c.dat", trapImage(-5, 0))));
  EXPECT_EQ(trap_table[0].uses, 1);
  EXPECT_EQ(boxes(), 0u);
}

TEST_F(DataTablesTest, RecordsBeyondTheCapacityAreCutOffWithOneLine) {
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(loadDataTable(trap_table, file("trapdata.dat", trapImage(24, 25))));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(trap_table[20].uses, 21);
  EXPECT_NE(err.find("trapdata.dat"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_EQ(boxes(), 0u);
}

TEST_F(DataTablesTest, BrokenOrMissingFilesAreRefusedWithOneBoxNamingTheFile) {
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"short.dat",
       [] {
         auto b = trapImage(2, 3);
         b.resize(b.size() - 1);
         return b;
       }()},
      {"header.dat", {0x01, 0x00}},
      {"huge.dat", trapImage(0x7FFFFFFF, 1)},
  };
  trap_table[0].uses = 42;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    headless().clearMessages();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(loadDataTable(trap_table, file(c.name, c.bytes)));
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(boxes(), 1u);
    EXPECT_NE(lastBox().find(c.name), std::string::npos) << lastBox();
    EXPECT_EQ(trap_table[0].uses, 42);  // untouched
  }
  headless().clearMessages();
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(loadDataTable(trap_table, dir() + "\\nothing.dat"));
  ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(boxes(), 1u);
  EXPECT_NE(lastBox().find("nothing.dat"), std::string::npos);
}

TEST_F(DataTablesTest, AFullTextFieldReadsToItsEnd) {
  std::vector<uint8_t> b(4 + TBoxData::kSize, 0);
  writeI32LE(b.data(), 0);
  std::fill(b.begin() + 4, b.begin() + 4 + 31, 'x');
  std::fill(b.begin() + 4 + 31, b.begin() + 4 + 132, 'y');
  ASSERT_TRUE(loadDataTable(box_table, file("boxdata.dat", b)));
  EXPECT_EQ(box_table[0].name, std::string(31, 'x'));
  EXPECT_EQ(box_table[0].description, std::string(101, 'y'));
}

TEST_F(DataTablesTest, StartUpLoadsTheNineInOrderAndStopsAtTheFirstFailure) {
  std::filesystem::create_directories(hostPath(dir() + "\\data"));
  // Only the first three files exist.
  file("data\\boxdata.dat", buildTableImage<TBoxData>(std::vector<TBoxData>(2)));
  file("data\\trapdata.dat", trapImage(0, 1));
  std::vector<TItemData> items(1);
  items[0].price = 5;
  file("data\\itemdata.dat", buildTableImage<TItemData>(items));
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(loadAllTables(dir()));
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(trap_table[0].uses, 1);
  EXPECT_EQ(item_table[0].price, 5);
  ASSERT_EQ(boxes(), 1u);
  EXPECT_NE(lastBox().find("monsdata.dat"), std::string::npos) << lastBox();
}

}  // namespace
