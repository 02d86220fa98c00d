// Loading refuses files that would make the game reach outside its arrays, and leaves the live
// game as it was; everything else loads as it is.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "pack/pack_format.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "state/pack_pictures.h"
#include "state/save_file.h"
#include "state/save_slots.h"
#include "state/value_limits.h"
#include "state_fixture.h"

namespace {

// Puts damaged, odd or unreadable files where a save is expected and checks the result of
// loadGame(), the message box and the live records. The fixture copies the live game, edits the
// copy and writes it out, so a bad value reaches the disk while the game in memory stays as it
// was. Refusal tests snapshot the live records first and compare them after the load. The last
// test turns to saving and checks that a write cut off midway leaves the earlier file intact.
class SaveRefusalTest : public StateTest {
 protected:
  // A valid image of a new game, changed by `edit`, written to a slot file.
  std::string writeSave(const std::function<void(TSaveRecords&)>& edit) {
    TSaveRecords r{hero, stock, dungeon, hut};
    edit(r);
    const std::string path = dir() + "\\save0.dat";
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_TRUE(writeFileAtomic(hostPath(path), saveImageOf(r)));
    return path;
  }
};

// One change that must be enough to have an otherwise valid new-game image refused; the text
// labels the case in a failure.
struct TBadSave {
  const char* what;
  std::function<void(TSaveRecords&)> edit;
};

TEST_F(SaveRefusalTest, RefusesOutOfRangeReferencesAndKeepsTheLiveGame) {
  const TBadSave cases[] = {
      {"count above capacity", [](TSaveRecords& r) { r.hut.count = 5; }},
      {"count above 20", [](TSaveRecords& r) { r.hut.capacity = 20, r.hut.count = 21; }},
      {"capacity above 20", [](TSaveRecords& r) { r.hut.capacity = 21; }},
      {"room monster", [](TSaveRecords& r) { r.dungeon.rooms[2][6].monster = 20; }},
      {"room trap", [](TSaveRecords& r) { r.dungeon.rooms[0][3].trap = 20; }},
      {"room box", [](TSaveRecords& r) { r.dungeon.rooms[1][1].box = 20; }},
      {"room treasure", [](TSaveRecords& r) { r.dungeon.rooms[0][0].treasure = 20; }},
      {"link beyond slot 6", [](TSaveRecords& r) { r.dungeon.rooms[0][0].links[3] = 7; }},
      {"negative link", [](TSaveRecords& r) { r.dungeon.rooms[0][0].links[1] = -2; }},
      {"stairs floor", [](TSaveRecords& r) { r.dungeon.rooms[0][0].stairs = 3; }},
      {"current floor", [](TSaveRecords& r) { r.dungeon.floor = 3; }},
      {"equipped", [](TSaveRecords& r) { r.hero.equipped = 20; }},
      {"equipped below -1", [](TSaveRecords& r) { r.hero.equipped = -2; }},
      {"room off the grid", [](TSaveRecords& r) { r.dungeon.rooms[0][0].right = 20; }},
      {"room wider than its size", [](TSaveRecords& r) { r.dungeon.rooms[0][0].left = 0; }},
      {"empty slot with stairs", [](TSaveRecords& r) { r.dungeon.rooms[2][4].stairs = 1; }},
      {"order word", [](TSaveRecords& r) { r.hut.monsters[1].order = 5; }},
      {"roster picture", [](TSaveRecords& r) { r.hut.monsters[0].picture = 255; }},
      {"roster behaviour", [](TSaveRecords& r) { r.hut.monsters[1].behaviour = 6; }},
      {"day before the first", [](TSaveRecords& r) { r.hero.day = -1; }},
      {"lowest day", [](TSaveRecords& r) { r.hero.day = INT32_MIN; }},
  };
  for (const TBadSave& c : cases) {
    SCOPED_TRACE(c.what);
    hero.money = 4321;  // the live game, which a refusal must leave alone
    const TSaveRecords live{hero, stock, dungeon, hut};
    const std::string path = writeSave(c.edit);
    headless().clearMessages();
    EXPECT_FALSE(loadGame(path));
    EXPECT_EQ(boxes(), 1u);
    EXPECT_NE(lastBox().find("save0.dat"), std::string::npos) << lastBox();
    EXPECT_EQ((TSaveRecords{hero, stock, dungeon, hut}), live);
  }
}

TEST_F(SaveRefusalTest, RefusesWrongSizesAndMissingFiles) {
  const TSaveRecords live{hero, stock, dungeon, hut};
  // 171 is one byte short of the hero block, 6015 and 6017 are one either side of the full size.
  // Growing adds a zero byte, so the last case is a complete valid image with something after it.
  for (size_t size : {size_t{0}, size_t{171}, size_t{6015}, size_t{6017}}) {
    SCOPED_TRACE(size);
    std::vector<uint8_t> bytes = saveImage();
    bytes.resize(size);
    ASSERT_TRUE(writeFileAtomic(hostPath(dir() + "\\save2.dat"), bytes));
    headless().clearMessages();
    EXPECT_FALSE(loadGame(dir() + "\\save2.dat"));
    EXPECT_EQ(boxes(), 1u);
  }
  headless().clearMessages();
  EXPECT_FALSE(loadGame(dir() + "\\nothing.dat"));
  EXPECT_EQ(boxes(), 1u);
  EXPECT_EQ((TSaveRecords{hero, stock, dungeon, hut}), live);
}

// None of these values is refused, however odd: the loader must neither reject nor correct them,
// and saving again must give the same bytes.
TEST_F(SaveRefusalTest, UnusualValuesLoadUnchanged) {
  const std::string path = writeSave([](TSaveRecords& r) {
    r.hero.money = -50;
    r.hero.stage = 99;
    r.hero.hp = 0;
    r.hero.level = 250;
    r.stock.boxes[0] = 200;
    r.stock.room_builds[9] = -7;
    r.dungeon.grid[1][55] = 100;
    r.dungeon.rooms[0][0].trap_uses = -3;
    r.dungeon.rooms[1][2].monster = 19;  // a roster slot beyond count is still in the array
    r.hut.tax = 99999;
    r.hut.placed[10] = 7;
    r.hut.monsters[15].order = 9;  // beyond count: never shown
  });
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(readWholeFile(hostPath(path), bytes));
  ASSERT_TRUE(loadGame(path));
  EXPECT_EQ(hero.money, -50);
  EXPECT_EQ(hero.stage, 99);
  EXPECT_EQ(dungeon.grid[1][55], 100);
  EXPECT_EQ(hut.monsters[15].order, 9);
  EXPECT_EQ(saveImage(), bytes);
  EXPECT_EQ(boxes(), 0u);
}

// A sparse 200 GB file, a FIFO or a folder in a slot: the box comes at once, the slot reads
// as broken, and the live game stays.
TEST_F(SaveRefusalTest, HugeAndSpecialFilesAreRefusedBeforeTheyAreRead) {
  const std::string huge = dir() + "\\save0.dat", fifo = dir() + "\\save1.dat",
                    folder = dir() + "\\save2.dat";
  std::ofstream(hostPath(huge), std::ios::binary);
  std::filesystem::resize_file(hostPath(huge), uint64_t{200} << 30);
  ASSERT_EQ(::mkfifo(hostPath(fifo).c_str(), 0644), 0);
  std::filesystem::create_directory(hostPath(folder));
  const TSaveRecords live{hero, stock, dungeon, hut};
  const struct {
    std::string path;
    int32_t slot;
    const char* box;
  } cases[] = {{huge, 0, "セーブデータが壊れているため読み込めません。"},
               {fifo, 1, "セーブデータを読み込めませんでした。"},
               {folder, 2, "セーブデータを読み込めませんでした。"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    headless().clearMessages();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(loadGame(c.path));
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(boxes(), 1u);
    EXPECT_EQ(lastBox().rfind(c.box, 0), 0u) << lastBox();
    EXPECT_FALSE(slotLoadable(dir(), c.slot));
    EXPECT_EQ(slotText(dir(), c.slot), sj("セーブデータが壊れています。"));
  }
  EXPECT_EQ((TSaveRecords{hero, stock, dungeon, hut}), live);
}

// A file-size limit in the middle of a save is the ordinary failed save: its box, and the
// game saved there before is still there.
TEST_F(SaveRefusalTest, AFileSizeLimitIsAFailedSaveThatKeepsTheOldFile) {
  const std::string path = saveSlotPath(dir(), 1);
  ASSERT_TRUE(saveGame(path));
  std::vector<uint8_t> before;
  ASSERT_TRUE(readWholeFile(hostPath(path), before));
  // Makes the new image differ from the saved one, so that an overwritten file could not pass as
  // the old one.
  hero.money = 777;
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Below the 6016 bytes of a save, so the write breaks off partway. Just the soft limit is
  // lowered; a lowered hard limit could not be raised again without privileges.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  headless().clearMessages();
  ::testing::internal::CaptureStderr();
  // The result is kept and checked after the limit is restored. The limit holds for the whole
  // process, and a fatal assertion in between would leave it in force for later tests. Going past
  // it raises SIGXFSZ, which by default ends the process, so saving must not leave that default in
  // effect.
  const bool saved_game = saveGame(path);
  ::testing::internal::GetCapturedStderr();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(saved_game);
  ASSERT_EQ(boxes(), 1u);
  EXPECT_EQ(lastBox().rfind("セーブできませんでした。", 0), 0u) << lastBox();
  std::vector<uint8_t> after;
  ASSERT_TRUE(readWholeFile(hostPath(path), after));
  EXPECT_EQ(after, before);
}

}  // namespace

namespace {

// A number past what the game computes with is held, not refused, and each is said on stderr
// with the file and the field.
TEST_F(SaveRefusalTest, NumbersPastTheirRangeAreHeldAndSaid) {
  const std::string path = writeSave([](TSaveRecords& r) {
    r.hero.attack_bonus = INT32_MAX;
    r.hero.money = INT32_MIN;
    r.hut.monsters[1].hp_max = -2000000;
    r.hut.monsters[5].level = INT32_MAX;  // beyond the roster: never read, left alone
  });
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(loadGame(path));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(hero.attack_bonus, kFigureLimit);
  EXPECT_EQ(hero.money, -kAmountLimit);
  EXPECT_EQ(hut.monsters[1].hp_max, -kFigureLimit);
  EXPECT_EQ(hut.monsters[5].level, INT32_MAX);
  for (const char* line : {"save0.dat: hero.attack_bonus 2147483647 held to 99999\n",
                           "save0.dat: hero.money -2147483648 held to -99999999\n",
                           "save0.dat: hut.monsters[1].hp_max -2000000 held to -99999\n"})
    EXPECT_NE(err.find(line), std::string::npos) << line << err;
  EXPECT_EQ(err.find("monsters[5]"), std::string::npos) << err;
  EXPECT_EQ(boxes(), 0u);
}

// Picture numbers are checked against the pack as it is, not against the 50 a pack could hold.
TEST_F(SaveRefusalTest, PicturesPastThePackAreRefused) {
  std::vector<TPackEntry> entries(3);
  for (size_t i = 0; i < entries.size(); ++i) entries[i] = {"m" + std::to_string(i) + ".bmp", {1}};
  std::vector<uint8_t> pack;
  std::string error;
  ASSERT_TRUE(buildPack(entries, pack, error)) << error;
  std::filesystem::create_directories(hostPath(dir() + "\\data"));
  ASSERT_TRUE(writeFileAtomic(hostPath(dir() + kPicMonsPack), pack));
  const std::string saved_base = base_folder;
  base_folder = dir();

  const std::string last = writeSave([](TSaveRecords& r) { r.hut.monsters[1].picture = 2; });
  EXPECT_TRUE(loadGame(last));
  const std::string past = writeSave([](TSaveRecords& r) { r.hut.monsters[1].picture = 3; });
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(loadGame(past));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("roster entry 1: picture 3 is past the 3 pictures of pic_mons.dat"),
            std::string::npos)
      << err;

  // The tables are held to the same packs: monster 2's picture 3 stops the start.
  monster_table[2].picture = 3;
  const std::optional<TTablePictureFault> f = tablePictureFault(dir());
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->table, TTableId::Monster);
  EXPECT_EQ(rangeFaultText(f->fault), "record 2: picture 3 is outside 0..2");
  monster_table[2].picture = 2;
  EXPECT_FALSE(tablePictureFault(dir()).has_value());
  base_folder = saved_base;
}

}  // namespace
