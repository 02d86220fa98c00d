// The table checks pass on the game's tables and catch each kind of mistake.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tables_support.h"
#include "text/cp932.h"

namespace {

// Puts one error on each line; no errors give an empty string, which the file tests use as the
// sign of a pass.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

TEST(TablesLint, TheGameTablesPass) {
  std::vector<std::string> errors;
  EXPECT_TRUE(lintTableSet(contentTables(), "data", errors)) << joined(errors);
}

TEST(TablesLint, EachRuleFailsOnABadEntry) {
  // Each row pairs a message with a change that breaks one rule on otherwise good tables. Some
  // limits depend on the record itself: last_kind may not be below first_kind, hence 7..30 for
  // record 2. The treasure rows break a rule across records, as changing one ruin leaves a
  // treasure that no ruin gives in time. Record 9 of the visitors has sp and sp_max zeroed
  // together so that they stay equal and only the range is wrong. A trap_rate of 150 is reported
  // as -106, because 150 - 256 = -106 in a signed byte.
  const struct {
    std::string expected;
    std::function<void(TTableSet&)> spoil;
  } cases[] = {
      {"data/ipdata.dat: record 3 (骸の砦): guardian 31 is outside 0..30",
       [](TTableSet& t) { t.ruins[3].guardian = 31; }},
      {"data/ipdata.dat: record 0 (苔の祠): treasure 20 is outside 0..19",
       [](TTableSet& t) { t.ruins[0].treasure = 20; }},
      {"data/ipdata.dat: no ruin open by stage 6 gives treasure 13",
       [](TTableSet& t) { t.ruins[2].treasure = 12; }},
      {"data/ipdata.dat: no ruin open by stage 13 gives treasure 18",
       [](TTableSet& t) { t.ruins[6].treasure = 12; }},
      {"data/mpdata.dat: record 2 (湿った洞窟): last_kind 5 is outside 7..30",
       [](TTableSet& t) { t.captures[2].first_kind = 7, t.captures[2].last_kind = 5; }},
      {"data/mpdata.dat: record 9 (魔界の裂け目): last_kind 31 is outside 18..30",
       [](TTableSet& t) { t.captures[9].last_kind = 31; }},
      {"record 5 (盗賊ギルドの手練): member 20 is not a thief visitor",
       [](TTableSet& t) { t.parties[5].members[1] = 20; }},
      {"record 33 (黒衣の魔女): member 9 is not a guest visitor",
       [](TTableSet& t) { t.parties[33].members[0] = 9; }},
      {"record 4 (鍵開け師の一行): member 41 is no visitor",
       [](TTableSet& t) { t.parties[4].members[2] = 41; }},
      {"record 1 (すりの二人組): member 11 is listed twice",
       [](TTableSet& t) { t.parties[1].members[1] = 11; }},
      {"record 33 (黒衣の魔女): has no leader in members slot 0",
       [](TTableSet& t) { t.parties[33].members[0] = -1; }},
      {"data/partydata.dat: record 12 (山賊オークの一団): temper 6 is outside 0..5",
       [](TTableSet& t) { t.parties[12].temper = 6; }},
      {"record 0 (こそ泥のチビ): taken slots must all be -1",
       [](TTableSet& t) { t.parties[0].taken[3] = 2; }},
      {"record 20 (駆け出し剣士): picture 7 is outside 0..3",
       [](TTableSet& t) { t.parties[20].picture = 7; }},
      {"record 1 (すりの二人組): portrait 40 is outside 0..39",
       [](TTableSet& t) { t.parties[1].portrait = 40; }},
      {"record 2 (墓荒らし一味): id 5 differs from its index",
       [](TTableSet& t) { t.parties[2].id = 5; }},
      {"data/partydata.dat: 39 records; the game uses 40 parties",
       [](TTableSet& t) { t.parties.pop_back(); }},
      {"data/monsdata.dat: record 4 (キノコ兵): behaviour 6 is outside 0..5",
       [](TTableSet& t) { t.monsters[4].behaviour = 6; }},
      {"data/monsdata.dat: record 0 (ポヨン): order 5 is outside 0..4",
       [](TTableSet& t) { t.monsters[0].order = 5; }},
      {"data/dmdata.dat: record 3 (回廊の間): width 19 is outside 3..18",
       [](TTableSet& t) { t.room_kinds[3].width = 19; }},
      {"data/dmdata.dat: record 4 (大部屋): has the size of room kind 2",
       [](TTableSet& t) { t.room_kinds[4].width = t.room_kinds[4].height = 6; }},
      {"data/strendata.dat: record 7 (夜魔の騎兵): kind 4 is outside 0..3",
       [](TTableSet& t) { t.visitors[7].kind = 4; }},
      {"record 8 (魔界の猛将): must start with hp = hp_max and sp = sp_max",
       [](TTableSet& t) { t.visitors[8].hp -= 1; }},
      {"record 9 (魔王軍の将軍): sp_max 0 is outside 1..",
       [](TTableSet& t) { t.visitors[9].sp_max = t.visitors[9].sp = 0; }},
      {"record 18 (石): the light stone must be named ヒカリのイシ",
       [](TTableSet& t) { t.items[18].name = sj("石"); }},
      {"data/boxdata.dat: record 0 (" + std::string(31, 'x') +
           "): name fills its field with no terminating zero",
       [](TTableSet& t) { t.boxes[0].name = std::string(31, 'x'); }},
      {"data/boxdata.dat: record 6 (火吹き箱): trap_rate -106 is outside 0..100",
       [](TTableSet& t) { t.boxes[6].trap_rate = 150; }},
  };
  const TTableSet good = contentTables();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // Every case starts from its own copy, so one change can't hide or cause the error of the
    // next.
    TTableSet t = good;
    c.spoil(t);
    std::vector<std::string> errors;
    EXPECT_FALSE(lintTableSet(t, "data", errors));
    // A change may break more than one rule; it is enough that the expected line is among the
    // errors.
    EXPECT_NE(joined(errors).find(c.expected), std::string::npos) << joined(errors);
  }
}

// Writes the compiled game tables into a folder of their own, so that lintTables can be tried on
// real files which a test then damages. SetUp must leave a set that passes, or later findings
// could not be traced to the damage.
class TablesLintFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("velmor_tables_lint_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left; the folder name depends only on the
    // test name and so is the same each time.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    for (const TTableInfo& table : kDataTables)
      ASSERT_TRUE(writeFileAtomic(path(table.stem), compileContent(table)));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string path(const char* stem) const {
    return (dir_ / (std::string(stem) + ".dat")).string();
  }
  // Returns the findings as one text and checks on the way that the result is true exactly when
  // there are none.
  std::string lint() const {
    std::vector<std::string> errors;
    const bool ok = lintTables(dir_.string(), errors);
    EXPECT_EQ(ok, errors.empty());
    return joined(errors);
  }

  std::filesystem::path dir_;
};

// The damage adds up: no file is repaired before the next one is broken. Each check therefore
// searches for its own line among all findings, which also shows that a bad file doesn't stop the
// lint from reporting on the others.
TEST_F(TablesLintFiles, BrokenFilesAreNamed) {
  // A baseline, so that the errors below can only come from the damage done here.
  EXPECT_EQ(lint(), "");

  std::vector<uint8_t> bytes;
  ASSERT_TRUE(readWholeFile(path("mpdata"), bytes));
  bytes.push_back(0);
  ASSERT_TRUE(writeFileAtomic(path("mpdata"), bytes));
  EXPECT_NE(lint().find("mpdata.dat: 1 bytes after the last record"), std::string::npos);

  // The buffer still holds the extra byte, so taking two off leaves the file one byte short: 1485
  // - 2 = 1483, where 10 full records need 1484.
  bytes.resize(bytes.size() - 2);
  ASSERT_TRUE(writeFileAtomic(path("mpdata"), bytes));
  EXPECT_NE(lint().find("mpdata.dat: 1483 bytes, too short for the 10 records"), std::string::npos)
      << lint();

  // Twelve records have a last index of 11, one past the 0..10 that a table of 11 entries allows.
  std::vector<TRuinData> ruins(12);
  ASSERT_TRUE(writeFileAtomic(path("ipdata"), buildTableImage<TRuinData>(ruins)));
  EXPECT_NE(lint().find("ipdata.dat: last index 11 is beyond the table's 11 entries"),
            std::string::npos);

  std::filesystem::remove(path("strendata"));
  EXPECT_NE(lint().find("strendata.dat: cannot be read"), std::string::npos);
}

}  // namespace
