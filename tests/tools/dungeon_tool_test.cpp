// velmor-dungeon on a built save, a save with a stale grid, and damaged or hostile saves.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "dungeon/corridor_digging.h"
#include "dungeon/floor_model.h"
#include "platform/files.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "temp_folder.h"

namespace {

// The code stays -1 when the tool could not be started or did not exit by itself, which keeps it
// apart from the 0, 1 and 2 the tests expect.
struct TRun {
  int code = -1;
  std::string out;
};

// The arguments go through the shell as they stand, so a path in them must already be quoted;
// stderr is joined to the output so that messages can be checked too.
TRun run(const std::string& args) {
  TRun r;
  FILE* p = ::popen(("'" + std::string(VELMOR_DUNGEON_BIN) + "' " + args + " 2>&1").c_str(), "r");
  if (p == nullptr) return r;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int status = ::pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// A link is kept at both ends, each room holding the other's slot on the side its corridor leaves
// by. Joining room 0 and room 1 by their north sides puts 1 in room 0's north link and 0 in room
// 1's.
void link(TRoom& a, int32_t side_a, int8_t slot_a, TRoom& b, int32_t side_b, int8_t slot_b) {
  a.links[static_cast<size_t>(side_a)] = slot_b;
  b.links[static_cast<size_t>(side_b)] = slot_a;
}

// The corners are inclusive, hence the + 1: left 6 and right 10 give a width of 5. Width and
// height are stored beside the corners and must agree with them.
void putRoom(TRoom& r, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  r.left = left;
  r.top = top;
  r.right = right;
  r.bottom = bottom;
  r.width = static_cast<uint8_t>(right - left + 1);
  r.height = static_cast<uint8_t>(bottom - top + 1);
}

// The entrance joined to a room east of it, which holds a trap and the first monster; a
// stairs pair down to floor 1.
TSaveRecords builtGame() {
  // The tables are globals shared by the tests of this process, so each call starts by clearing
  // them.
  clearAllTables();
  newGame();
  auto& f0 = dungeon.rooms[0];
  putRoom(f0[1], 6, 1, 10, 5);
  link(f0[0], kNorth, 0, f0[1], kNorth, 1);
  f0[1].trap = 2;
  f0[1].trap_uses = 3;
  f0[1].monster = 0;
  // Marks monster 0 of the hut as placed, to match the room that names it just above.
  hut.placed[0] = 1;
  putRoom(f0[2], 12, 10, 16, 14);
  link(f0[1], kWest, 1, f0[2], kNorth, 2);
  // Stairs hold the floor they lead to, so the pair is 1 here and 0 in the room below. Both rooms
  // have their centre at (14,12).
  f0[2].stairs = 1;
  putRoom(dungeon.rooms[1][0], 13, 11, 15, 13);
  dungeon.rooms[1][0].stairs = 0;
  // Comes last because the grid is worked out from the rooms and links set above.
  rebuildGrid();
  return {hero, stock, dungeon, hut};
}

// The path comes back in single quotes, ready for run(); reading the file back needs the bare path
// from dir.file().
std::string writeSave(const TTempFolder& dir, const std::string& name,
                      const std::vector<uint8_t>& bytes) {
  const std::string path = dir.file(name);
  EXPECT_TRUE(writeFileAtomic(path, bytes));
  return "'" + path + "'";
}

TEST(DungeonTool, ShowsTheFloorsOfASave) {
  TTempFolder dir;
  const std::string save = writeSave(dir, "save0.dat", saveImageOf(builtGame()));
  const TRun r = run("show " + save);
  EXPECT_EQ(r.code, 0) << r.out;
  // Each map row is its number and then one character a cell. Row 0 has the corridor in columns 2
  // to 8, from above the entrance's door at (2,1) to above room 1's at (8,1).
  for (const char* part :
       {"floor 0 (1階)", " 0 ..+++++++...........\n", "   01234567890123456789",
        " 1 .#D#..##D##.........\n", " 2 .#E#..#111#.........\n", " 3 .###.+D111#",
        "12 ............#2S2#", "room 1: (6,1)-(10,5) 5x5", "links N 0 W 2 S - E -",
        "trap 2 (3 uses)", "monster 0", "stairs to floor 1", "floor 1 (2階)", "floor 2 (3階)"})
    EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
}

TEST(DungeonTool, RoutesBetweenLinkedRooms) {
  TTempFolder dir;
  const std::string save = writeSave(dir, "save0.dat", saveImageOf(builtGame()));
  const TRun r = run("route " + save + " 0 0 1");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(r.out,
            "{\"floor\":0,\"from\":0,\"to\":1,\"ok\":true,\"path\":[[2,2],[2,1],[2,0],[3,0],[4,0],"
            "[5,0],[6,0],[7,0],[8,0],[8,1],[8,3],[8,4]]}\n");
  // The start is the centre of room 2: (12 + 16) / 2 = 14 and (10 + 14) / 2 = 12.
  const TRun back = run("route " + save + " 0 2 1");
  EXPECT_EQ(back.code, 0) << back.out;
  EXPECT_EQ(back.out.rfind("{\"floor\":0,\"from\":2,\"to\":1,\"ok\":true,\"path\":[[14,12],", 0),
            0u)
      << back.out;

  // Rooms 0 and 2 are both linked to room 1 but not to each other, and a route is given only
  // between directly linked rooms.
  const TRun unlinked = run("route " + save + " 0 0 2");
  EXPECT_EQ(unlinked.code, 1);
  EXPECT_NE(unlinked.out.find("\"ok\":false,\"failure\":\"the rooms are not linked\""),
            std::string::npos)
      << unlinked.out;

  // A grid that no longer joins the doors gives the game's own message.
  TSaveRecords cut = builtGame();
  // Cell (5,0) is in the middle of the corridor between rooms 0 and 1. The links are untouched, so
  // the request passes the link check and fails only on the way.
  cut.dungeon.cell(0, 5, 0) = kCellRock;
  const TRun blocked = run("route " + writeSave(dir, "cut.dat", saveImageOf(cut)) + " 0 0 1");
  EXPECT_EQ(blocked.code, 1);
  EXPECT_NE(blocked.out.find(
                "\"failure\":\"unreachable\",\"message\":\"目的地に到達できませんでした。\""),
            std::string::npos)
      << blocked.out;
}

TEST(DungeonTool, ChecksAndRebuildsTheGrid) {
  TTempFolder dir;
  const std::string good = writeSave(dir, "good.dat", saveImageOf(builtGame()));
  TRun r = run("check " + good);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("ok\n"), std::string::npos) << r.out;

  TSaveRecords stale = builtGame();
  stale.dungeon.cell(0, 5, 0) = kCellRock;
  stale.dungeon.cell(2, 9, 9) = kCellWall;
  // The grid is not rebuilt after this, so the room's 5 x 5 = 25 cells differ, and with the stray
  // wall at (9,9) floor 2 has the 26 expected below.
  putRoom(stale.dungeon.rooms[2][3], 2, 2, 6, 6);  // a room without a way in
  const std::string path = dir.file("stale.dat");
  const std::string quoted = writeSave(dir, "stale.dat", saveImageOf(stale));
  r = run("check " + quoted);
  EXPECT_EQ(r.code, 1);
  for (const char* part :
       {"floor 0: 1 cells differ from what the rooms give: (5,0)",
        "floor 1: the grid is the one the rooms give", "floor 2: 26 cells differ",
        "floor 2 room 3: no corridor and no stairs",
        "the game says: 3階の部屋に通路がない部屋があります。\n増改築で通路（30円）"})
    EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;

  // With -o the result goes to another file; the run without it further down must write the same
  // bytes over the save itself.
  r = run("rebuild " + quoted + " -o '" + dir.file("fixed.dat") + "'");
  EXPECT_EQ(r.code, 0) << r.out;
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(readWholeFile(dir.file("fixed.dat"), bytes));
  TSaveRecords fixed;
  ASSERT_TRUE(parseSaveImage(bytes, fixed));
  // Only the grid may change: the expected dungeon keeps the stale rooms, even the one without a
  // way in, and the hut must come through as it was.
  TDungeon want = stale.dungeon;
  rebuildGridOf(want);
  EXPECT_EQ(fixed.dungeon, want);
  EXPECT_EQ(fixed.hut, stale.hut);

  r = run("rebuild " + quoted);  // in place
  EXPECT_EQ(r.code, 0) << r.out;
  ASSERT_TRUE(readWholeFile(path, bytes));
  EXPECT_EQ(bytes, saveImageOf(fixed));
}

TEST(DungeonTool, RefusesDamagedAndHostileSaves) {
  TTempFolder dir;
  std::vector<uint8_t> image = saveImageOf(builtGame());
  struct TCase {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<TCase> cases;
  cases.push_back({"cut short", std::vector<uint8_t>(image.begin(), image.begin() + 3000)});
  cases.push_back({"empty", {}});
  std::vector<uint8_t> floor = image;
  floor[kSaveDungeonOffset + 1872] = 9;
  cases.push_back({"current floor 9", floor});
  std::vector<uint8_t> link = image;
  // A room takes 32 bytes, so + 32 skips the entrance; byte 18 within a room is its north link and
  // byte 8 belongs to its right edge.
  link[kSaveDungeonOffset + 32 + 18] = 40;  // room 1's north link
  cases.push_back({"a link to slot 40", link});
  std::vector<uint8_t> rect = image;
  rect[kSaveDungeonOffset + 32 + 8] = 0xF0;  // room 1's right far off the grid
  cases.push_back({"a room off the grid", rect});
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The file is written afresh for each case, and rebuild runs last and without -o, so the
    // comparison after the loop would show any write to the refused save.
    const std::string save = writeSave(dir, "bad.dat", c.bytes);
    for (const std::string& command :
         {"show " + save, "route " + save + " 0 0 1", "check " + save, "rebuild " + save}) {
      const TRun r = run(command);
      EXPECT_EQ(r.code, 1) << command << "\n" << r.out;
      EXPECT_NE(r.out.find("the game refuses this save"), std::string::npos) << r.out;
    }
    std::vector<uint8_t> after;
    ASSERT_TRUE(readWholeFile(dir.file("bad.dat"), after));
    EXPECT_EQ(after, c.bytes);  // rebuild never writes a refused save
  }
  // An unreadable file also exits with 1, but with a message of its own.
  const TRun missing = run("show '" + dir.file("none.dat") + "'");
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.out.find("cannot read"), std::string::npos);
}

TEST(DungeonTool, UsageErrors) {
  // Code 2 is kept for bad arguments. The ranges are part of that: floor 3 is past the last floor,
  // 2, and slots 7 and -1 are refused as well, without the message for a save that cannot be read.
  for (const char* args :
       {"", "dig x", "show", "show a b", "route x 3 0 1", "route x 0 7 1", "route x 0 0 -1",
        "route x zero 0 1", "route x 0 0", "rebuild x -o", "rebuild x -x y", "check"}) {
    SCOPED_TRACE(args);
    const TRun r = run(args);
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("usage: velmor-dungeon show SAVE"), std::string::npos) << r.out;
  }
}

}  // namespace
