// Loading the nine tables: records in, records cut off at the capacity, broken files refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/files.h"
#include "platform/le_bytes.h"
#include "state/table_image.h"
#include "state_fixture.h"

namespace {

// Records that pass every range check.
void validRecord(TBoxData&) {}
// All-zero records of these types load as they are. The overloads must still exist, because the
// generic loader in the range test calls validRecord for whatever record type the table id
// selects.
void validRecord(TTrapData&) {}
void validRecord(TItemData&) {}
void validRecord(TMonsterData& r) { r = testMonster(3, "スライム", 10, 1); }
void validRecord(TRuinData&) {}
void validRecord(TCaptureData& r) { r.first_kind = r.last_kind = 2; }
// Inside the limits tried below, where a width of 19 and a height of 2 are refused.
void validRecord(TRoomKindData& r) { r.width = r.height = 4; }
// A visitor with sp_max 0 is refused, so a zeroed record would fail before the edited field could
// matter.
void validRecord(TVisitorData& r) { r.hp_max = r.sp_max = 1; }
void validRecord(TPartyData& r) {
  // Here -1 means none, while -2 is refused. The party has two members and one empty place.
  r.taken.fill(-1);
  r.members = {0, 1, -1};
}

// Writes table files into the test's folder for the loader to read. The tables are globals that
// outlive a test, so SetUp empties them after the base set-up; otherwise checks for untouched
// default records could see rows loaded by an earlier test.
class DataTablesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    clearAllTables();
  }
  // Returns the path in the game's form with backslashes, which loadDataTable takes; hostPath
  // turns it into a real path for writing. The check is an EXPECT because a gtest ASSERT cannot be
  // used in a function that returns a value.
  std::string file(const char* name, const std::vector<uint8_t>& bytes) {
    const std::string path = dir() + "\\" + name;
    EXPECT_TRUE(writeFileAtomic(hostPath(path), bytes));
    return path;
  }
  // Builds a trap table file: a 4-byte little-endian last index, then the records. The index and
  // the number of records are separate arguments so that the header can disagree with the content;
  // a matching pair is (2, 3), as indexes start at 0.
  static std::vector<uint8_t> trapImage(int32_t last_index, size_t records) {
    std::vector<uint8_t> b(4 + records * TTrapData::kSize, 0);
    writeI32LE(b.data(), last_index);
    for (size_t i = 0; i < records; ++i) {
      uint8_t* r = b.data() + 4 + i * TTrapData::kSize;
      r[0] = static_cast<uint8_t>('A' + i % 26);           // name
      r[132] = static_cast<uint8_t>(i + 1);                // uses
      // As a signed byte, 0xF6 is 246 - 256 = -10, so a loader that read it unsigned would give
      // 246.
      r[133] = 0xF6;                                       // rate -10
      writeI32LE(r + 140, static_cast<int32_t>(100 + i));  // damage
    }
    return b;
  }
};

TEST_F(DataTablesTest, LoadsRecordsFieldByField) {
  ASSERT_TRUE(loadDataTable(trap_table, file("trapdata.dat", trapImage(2, 3))));
  // Record i holds the letter 'A' + i, i + 1 uses and 100 + i damage, so record 2 must give 3 and
  // 102. Index 3 lies past the last index and keeps its default.
  EXPECT_EQ(trap_table[1].name, "B");
  EXPECT_EQ(trap_table[2].uses, 3);
  EXPECT_EQ(trap_table[2].rate, -10);
  EXPECT_EQ(trap_table[2].damage, 102);
  EXPECT_EQ(trap_table[3], TTrapData{});
}

TEST_F(DataTablesTest, LastIndexDecidesHowManyRecordsLoad) {
  // Fewer claimed than present: the rest is ignored.
  ASSERT_TRUE(loadDataTable(trap_table, file("a.dat", trapImage(0, 3))));
  // A last index of 0 means one record, although the file holds three.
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
  // A last index of 24 claims 25 records, more than the table can hold. This still counts as a
  // successful load: index 20 gets its 20 + 1 = 21 uses, one line goes to stderr and no box opens.
  ASSERT_TRUE(loadDataTable(trap_table, file("trapdata.dat", trapImage(24, 25))));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(trap_table[20].uses, 21);
  EXPECT_NE(err.find("trapdata.dat"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_EQ(boxes(), 0u);
}

TEST_F(DataTablesTest, BrokenOrMissingFilesAreRefusedWithOneBoxNamingTheFile) {
  // One file lacks its last byte, one is too short for the 4-byte header, and one claims so many
  // records that last index + 1 no longer fits in an int32_t.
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
  // A mark that has to survive every case: a refused file may not change the table, even when part
  // of its records could be read.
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
  // The two text fields fill 31 + 101 = 132 bytes without a zero byte between or after them, so
  // the reader has to stop at each field's length. Running on would put the 'y' bytes into the
  // name.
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
  // Tables loaded before the failure keep their contents. The single box names the fourth file, so
  // the five after it were not tried, although they are missing too.
  EXPECT_EQ(trap_table[0].uses, 1);
  EXPECT_EQ(item_table[0].price, 5);
  ASSERT_EQ(boxes(), 1u);
  EXPECT_NE(lastBox().find("monsdata.dat"), std::string::npos) << lastBox();
}

// A sparse 200 GB file and a FIFO where a table should be: each gets its box at once, and
// nothing is read (the FIFO has no writer, so reading it would wait forever).
TEST_F(DataTablesTest, HugeFilesAndSpecialFilesAreRefusedAtOnce) {
  const std::string huge = dir() + "\\huge.dat";
  // Creates the empty file, because resize_file works on an existing one.
  std::ofstream(hostPath(huge), std::ios::binary);
  std::filesystem::resize_file(hostPath(huge), uint64_t{200} << 30);
  const std::string fifo = dir() + "\\fifo.dat";
  ASSERT_EQ(::mkfifo(hostPath(fifo).c_str(), 0644), 0);
  const struct {
    std::string path;
    const char* box;
  } cases[] = {{huge, "データファイルが壊れています。"},
               {fifo, "データファイルを読み込めませんでした。"},
               {dir(), "データファイルを読み込めませんでした。"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    headless().clearMessages();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(loadDataTable(box_table, c.path));
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(boxes(), 1u);
    // Position 0 means the box begins with the expected text. The huge file is reported as
    // damaged, while the FIFO and the folder are reported as unreadable.
    EXPECT_EQ(lastBox().rfind(c.box, 0), 0u) << lastBox();
  }
}

// A value that later code takes as an index, a picture or a divisor, out of its range: the
// table is refused with a box naming the file, the record and the field. Values the format
// calls "none" load.
TEST_F(DataTablesTest, ValuesOutOfRangeAreRefusedNamingTheRecordAndField) {
  // Writes three valid records, lets edit change the last one and loads the file into the table
  // that belongs to the id. withTableType turns the run-time id into a record type, so one lambda
  // serves all nine tables.
  auto load = [&](TTableId id, auto edit) {
    return withTableType(id, [&](auto type) {
      using R = typename decltype(type)::Record;
      std::vector<R> records(3);
      for (R& r : records) validRecord(r);
      edit(records[2]);
      const std::string path =
          file((std::string(tableInfo(id).stem) + ".dat").c_str(), buildTableImage<R>(records));
      ::testing::internal::CaptureStderr();
      bool ok = false;
      // The branches for other record types are dropped at compile time, which is needed because
      // each table accepts its own record type. A type without a branch would leave ok false with
      // no box, and the box count below would fail.
      if constexpr (std::is_same_v<R, TMonsterData>) ok = loadDataTable(monster_table, path);
      if constexpr (std::is_same_v<R, TRuinData>) ok = loadDataTable(ruin_table, path);
      if constexpr (std::is_same_v<R, TCaptureData>) ok = loadDataTable(capture_table, path);
      if constexpr (std::is_same_v<R, TRoomKindData>) ok = loadDataTable(room_kind_table, path);
      if constexpr (std::is_same_v<R, TVisitorData>) ok = loadDataTable(visitor_table, path);
      if constexpr (std::is_same_v<R, TPartyData>) ok = loadDataTable(party_table, path);
      if constexpr (std::is_same_v<R, TItemData>) ok = loadDataTable(item_table, path);
      if constexpr (std::is_same_v<R, TBoxData>) ok = loadDataTable(box_table, path);
      if constexpr (std::is_same_v<R, TTrapData>) ok = loadDataTable(trap_table, path);
      ::testing::internal::GetCapturedStderr();
      return ok;
    });
  };
  const struct {
    TTableId table;
    const char* field;  // empty: the value is valid and loads
    // Takes void* so that one array can hold edits for different record types. The cast inside
    // must name the record type of the same row's table, as nothing checks it.
    std::function<void(void*)> edit;
  } cases[] = {
      {TTableId::Monster, "picture", [](void* r) { static_cast<TMonsterData*>(r)->picture = 255; }},
      {TTableId::Monster, "order", [](void* r) { static_cast<TMonsterData*>(r)->order = 5; }},
      {TTableId::Monster, "behaviour",
       [](void* r) { static_cast<TMonsterData*>(r)->behaviour = -1; }},
      {TTableId::Monster, "hp_max", [](void* r) { static_cast<TMonsterData*>(r)->hp_max = 0; }},
      {TTableId::Ruin, "guardian", [](void* r) { static_cast<TRuinData*>(r)->guardian = 31; }},
      {TTableId::Ruin, "treasure", [](void* r) { static_cast<TRuinData*>(r)->treasure = 20; }},
      {TTableId::Ruin, "picture", [](void* r) { static_cast<TRuinData*>(r)->picture = INT32_MIN; }},
      {TTableId::Capture, "last_kind",
       [](void* r) { static_cast<TCaptureData*>(r)->last_kind = 0; }},
      {TTableId::Capture, "first_kind",
       [](void* r) { static_cast<TCaptureData*>(r)->first_kind = -1; }},
      {TTableId::RoomKind, "width", [](void* r) { static_cast<TRoomKindData*>(r)->width = 19; }},
      {TTableId::RoomKind, "height", [](void* r) { static_cast<TRoomKindData*>(r)->height = 2; }},
      {TTableId::Visitor, "kind", [](void* r) { static_cast<TVisitorData*>(r)->kind = 4; }},
      {TTableId::Visitor, "sp_max", [](void* r) { static_cast<TVisitorData*>(r)->sp_max = 0; }},
      {TTableId::Party, "members[1]",
       [](void* r) { static_cast<TPartyData*>(r)->members[1] = 41; }},
      {TTableId::Party, "taken[20]", [](void* r) { static_cast<TPartyData*>(r)->taken[20] = -2; }},
      {TTableId::Party, "temper", [](void* r) { static_cast<TPartyData*>(r)->temper = 6; }},
      {TTableId::Party, "picture", [](void* r) { static_cast<TPartyData*>(r)->picture = 4; }},
      {TTableId::Party, "portrait", [](void* r) { static_cast<TPartyData*>(r)->portrait = 40; }},
      {TTableId::Item, "price", [](void* r) { static_cast<TItemData*>(r)->price = INT32_MIN; }},
      {TTableId::Box, "", [](void* r) { static_cast<TBoxData*>(r)->trap_rate = 255; }},
      {TTableId::Party, "",
       [](void* r) {
         static_cast<TPartyData*>(r)->members = {3, -1, -1};
       }},
      {TTableId::Capture, "", [](void* r) { static_cast<TCaptureData*>(r)->last_kind = 30; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(tableInfo(c.table).stem) + " " + c.field);
    headless().clearMessages();
    const bool loaded = load(c.table, [&](auto& r) { c.edit(&r); });
    // An empty field name marks a valid row, so loading must succeed exactly when the name is
    // empty. Such rows leave the loop here, having no box to look at.
    EXPECT_EQ(loaded, std::string(c.field).empty());
    if (loaded) continue;
    ASSERT_EQ(boxes(), 1u);
    EXPECT_NE(lastBox().find(std::string(tableInfo(c.table).stem) + ".dat"), std::string::npos);
    // The record number in the box counts from 0: the edited records[2] is the third record and is
    // reported as 2.
    EXPECT_NE(lastBox().find("レコード2の" + std::string(c.field) + "が範囲外です"),
              std::string::npos)
        << lastBox();
  }
}

}  // namespace
