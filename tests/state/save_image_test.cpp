// Save images built byte by byte from the documented offsets, compared with what the game
// writes, and read back.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/files.h"
#include "platform/le_bytes.h"
#include "state/save_file.h"
#include "state_fixture.h"

namespace {

// Builds the expected 6016-byte save by hand from fixed offsets and compares it with the bytes
// made from the live records. The golden image starts as a new game; the played-game test then
// changes the live records by field and the golden bytes by offset, in parallel. Expected bytes do
// not pass through the game's writer, so a moved, swapped or resized field shows as a difference.
// Two tests also load back after newGame() has replaced the live state, so a load that did nothing
// would fail.
constexpr size_t kHero = 0, kStock = 172, kDungeon = 272, kHut = 2148;
// The rooms come first in the dungeon block: 3 floors of 7 slots at 32 bytes take 672 bytes, so
// the grid starts at 944.
constexpr size_t kGrid = kDungeon + 672;

// The buffer starts as zeros and is compared whole, so bytes no helper writes, such as gaps
// between fields and unused roster entries, must be 0 in the image.
struct TGolden {
  std::vector<uint8_t> b = std::vector<uint8_t>(6016, 0);

  // Writes the low byte first. Going through unsigned gives negative values fixed bytes: -1
  // becomes four times 255.
  void i32(size_t off, int32_t v) {
    for (int i = 0; i < 4; ++i)
      b[off + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
  }
  void u8(size_t off, uint8_t v) { b[off] = v; }
  // Copies no terminator, so the end of the text relies on the bytes after it still being 0.
  void text(size_t off, const std::string& s) { std::memcpy(&b[off], s.data(), s.size()); }

  static size_t room(int f, int s) { return kDungeon + 224 * f + 32 * s; }
  // Cells are stored column by column, 20 to a column: cell(0, 2, 2) is 944 + 40 + 2 = 986.
  static size_t cell(int f, int c, int r) { return kGrid + 400 * f + 20 * c + r; }

  // An empty slot holds -1 in four bytes for each edge, and in one byte for each link (18 to 21),
  // monster, trap, box, treasure and stairs. Width, height and trap uses stay 0.
  void emptyRoom(int f, int s) {
    const size_t r = room(f, s);
    for (size_t o : {0, 4, 8, 12}) i32(r + o, -1);
    for (size_t o : {18, 19, 20, 21, 22, 23, 28, 29, 30}) u8(r + o, 255);
  }
  // Both edges belong to the room, hence the + 1: 6 to 10 is 5 wide. Links and contents stay as
  // they were.
  void rect(int f, int s, int l, int t, int rt, int bm) {
    const size_t r = room(f, s);
    i32(r + 0, l);
    i32(r + 4, t);
    i32(r + 8, rt);
    i32(r + 12, bm);
    u8(r + 16, static_cast<uint8_t>(rt - l + 1));
    u8(r + 17, static_cast<uint8_t>(bm - t + 1));
  }
  void monster(size_t i, const TMonsterData& m) {
    const size_t at = kHut + 8 + 192 * i;
    u8(at + 0, m.picture);
    text(at + 1, m.name);
    text(at + 32, m.description);
    // The array order is the file order: exp is entry 8 and lands at 136 + 32 = 168, the offset
    // the new-game test reads.
    const int32_t fields[] = {m.hp,      m.hp_max,     m.sp,       m.sp_max, m.attack,
                              m.defence, m.speed,      m.size,     m.exp,    m.level,
                              m.feed,    m.friendship, m.behaviour};
    for (size_t k = 0; k < std::size(fields); ++k) i32(at + 136 + 4 * k, fields[k]);
    u8(at + 188, m.order);
  }

  // What a new game must be, by the offsets alone.
  static TGolden newGame() {
    TGolden g;
    g.i32(kHero + 32, 50);   // hp
    g.i32(kHero + 36, 50);   // hp_max
    g.i32(kHero + 44, 4);    // sp
    g.i32(kHero + 48, 4);    // sp_max
    g.i32(kHero + 56, 10);   // attack
    g.i32(kHero + 64, 10);   // defence
    g.i32(kHero + 72, 10);   // speed
    g.i32(kHero + 84, 1);    // level
    g.i32(kHero + 88, 300);  // money
    g.i32(kHero + 100, -1);  // equipped
    for (int k = 0; k < 10; ++k) g.i32(kStock + 60 + 4 * k, k == 0 ? 3 : -1);
    for (int f = 0; f < 3; ++f)
      for (int s = 0; s < 7; ++s) g.emptyRoom(f, s);
    g.rect(0, 0, 1, 1, 3, 3);
    std::memset(&g.b[kGrid], 255, 1200);
    for (int c = 1; c <= 3; ++c)
      for (int r = 1; r <= 3; ++r) g.u8(cell(0, c, r), 7);
    // Must follow the loop, which fills the centre with 7 as well.
    g.u8(cell(0, 2, 2), 0);
    g.u8(kHut + 0, 4);  // capacity
    g.u8(kHut + 1, 2);  // count
    for (size_t i = 0; i < 2; ++i) {
      TMonsterData m = monster_table[i];
      m.exp = 0;
      g.monster(i, m);
    }
    return g;
  }
};

using SaveImageTest = StateTest;

TEST_F(SaveImageTest, NewGameImageMatchesTheOffsets) {
  const std::vector<uint8_t> image = saveImage();
  ASSERT_EQ(image.size(), 6016u);
  EXPECT_EQ(image, TGolden::newGame().b);

  // The bars, read straight from the bytes.
  EXPECT_EQ(readI32LE(&image[32]), 50);
  EXPECT_EQ(readI32LE(&image[88]), 300);
  EXPECT_EQ(image[TGolden::cell(0, 2, 2)], 0);
  EXPECT_EQ(image[TGolden::cell(0, 1, 1)], 7);
  EXPECT_EQ(image[TGolden::cell(0, 3, 2)], 7);
  EXPECT_EQ(image[TGolden::cell(0, 4, 2)], 255);
  EXPECT_EQ(readI32LE(&image[kHut + 8 + 168]), 0);        // roster 0 exp
  EXPECT_EQ(readI32LE(&image[kHut + 8 + 192 + 168]), 0);  // roster 1 exp
  EXPECT_EQ(readFixedText(&image[kHut + 8 + 192 + 1], 31), monster_table[1].name);
}

TEST_F(SaveImageTest, PlayedGameImageMatchesTheOffsetsAndLoadsBack) {
  // Five different bonuses, so that two swapped fields cannot go unnoticed.
  item_table[4].hp_bonus = 5;
  item_table[4].sp_bonus = 1;
  item_table[4].attack_bonus = 7;
  item_table[4].speed_bonus = 3;
  item_table[4].defence_bonus = 2;

  // Goods, equipment and progress.
  stock.boxes[3] = 2;
  stock.traps[5] = 9;
  stock.items[7] = 1;
  stock.room_builds[2] = 1;
  hero.equipped = 4;
  // Takes the bonuses of item 4 into the hero, where they are saved as fields of their own, at
  // offsets 40 to 76.
  applyEquipment();
  hero.money = 1234;
  hero.day = 37;
  hero.stage = 6;
  hero.guest_points = 42;
  hero.anger = 12;
  hero.reputation = 88;
  hero.side_seen[0] = 1;
  hero.ruin_seen[2] = 1;
  hero.shop_scenes[10] = 1;
  hero.mentor_scenes[1] = 1;
  // Rooms with contents and a stairs pair.
  TRoom& entrance = dungeon.rooms[0][0];
  entrance.links[0] = 1;
  TRoom& r = dungeon.rooms[0][1];
  r.left = 6, r.top = 2, r.right = 10, r.bottom = 6, r.width = 5, r.height = 5;
  r.links[0] = 0;
  // Stairs hold a floor number: this room on floor 0 says 1, its partner on floor 1 says 0.
  r.monster = 0, r.trap = 2, r.trap_uses = 4, r.box = 1, r.treasure = 9, r.stairs = 1;
  TRoom& up = dungeon.rooms[1][0];
  up.left = 7, up.top = 3, up.right = 9, up.bottom = 5, up.width = 3, up.height = 3;
  up.stairs = 0;
  dungeon.cell(0, 4, 2) = 254;
  dungeon.cell(1, 8, 4) = 0;
  dungeon.floor = 1;
  // Monsters.
  hut.capacity = 6;
  hut.tax = 20;
  ASSERT_TRUE(addMonster(2));
  hut.placed[0] = 1;
  hut.monsters[1].hp = 3;

  TGolden g = TGolden::newGame();
  g.i32(kHero + 40, 5);
  g.i32(kHero + 52, 1);
  g.i32(kHero + 60, 7);
  g.i32(kHero + 68, 2);
  g.i32(kHero + 76, 3);
  g.i32(kHero + 88, 1234);
  g.i32(kHero + 92, 12);
  g.i32(kHero + 96, 88);
  g.i32(kHero + 100, 4);
  g.i32(kHero + 112, 37);
  g.i32(kHero + 116, 6);
  g.i32(kHero + 120, 42);
  g.u8(kHero + 124, 1);
  g.u8(kHero + 134 + 2, 1);
  g.u8(kHero + 144 + 10, 1);
  g.u8(kHero + 158 + 1, 1);
  g.u8(kStock + 3, 2);
  g.u8(kStock + 20 + 5, 9);
  g.u8(kStock + 40 + 7, 1);
  g.i32(kStock + 60 + 8, 1);
  g.u8(TGolden::room(0, 0) + 18, 1);
  g.rect(0, 1, 6, 2, 10, 6);
  const size_t r1 = TGolden::room(0, 1);
  g.u8(r1 + 18, 0);
  g.u8(r1 + 22, 0);
  g.u8(r1 + 23, 2);
  g.i32(r1 + 24, 4);
  g.u8(r1 + 28, 1);
  g.u8(r1 + 29, 9);
  g.u8(r1 + 30, 1);
  g.rect(1, 0, 7, 3, 9, 5);
  g.u8(TGolden::room(1, 0) + 30, 0);
  g.u8(TGolden::cell(0, 4, 2), 254);
  g.u8(TGolden::cell(1, 8, 4), 0);
  g.u8(kDungeon + 1872, 1);
  g.u8(kHut + 0, 6);
  g.i32(kHut + 4, 20);
  g.u8(kHut + 1, 3);
  TMonsterData third = monster_table[2];
  third.exp = 0;
  g.monster(2, third);
  g.i32(kHut + 8 + 192 + 136, 3);
  // The placed flags follow the 20 roster entries: 8 + 20 * 192 = 3848.
  g.u8(kHut + 3848, 1);

  const std::vector<uint8_t> image = saveImage();
  EXPECT_EQ(image, g.b);

  const TSaveRecords played{hero, stock, dungeon, hut};
  newGame();
  ASSERT_TRUE(loadImage(image));
  EXPECT_EQ((TSaveRecords{hero, stock, dungeon, hut}), played);
  EXPECT_EQ(saveImage(), image);
}

TEST_F(SaveImageTest, SaveGameWritesTheImageAndLoadGameReadsItBack) {
  hero.money = 777;
  hero.day = 12;
  const std::string path = dir() + "\\save1.dat";
  ASSERT_TRUE(saveGame(path));
  EXPECT_EQ(fileSize(hostPath(path)), 6016);
  const TSaveRecords saved{hero, stock, dungeon, hut};
  newGame();
  ASSERT_TRUE(loadGame(path));
  EXPECT_EQ((TSaveRecords{hero, stock, dungeon, hut}), saved);
  EXPECT_EQ(boxes(), 0u);
}

}  // namespace
