/*
 * Runs one command on a save file and hands back its text and exit code. runDungeonTool checks the
 * command name and the argument count, then passes on to a handler, which loads the save with
 * loadSave into records of its own and appends to out or err. A bad call ends in usage with 2, a
 * refused save with 1. Only rebuild writes a file; the other commands just read.
 */
#include "dungeon_commands.h"

#include <charconv>
#include <cstdint>

#include "dungeon/corridor_check.h"
#include "dungeon/corridor_digging.h"
#include "dungeon/grid_agreement.h"
#include "floor_report.h"
#include "platform/files.h"
#include "state/save_file.h"
#include "text/cp932.h"

namespace {

constexpr const char* kUsage =
    "usage: velmor-dungeon show SAVE\n"
    "       velmor-dungeon route SAVE FLOOR ROOM_A ROOM_B\n"
    "       velmor-dungeon rebuild SAVE [-o OUT]\n"
    "       velmor-dungeon check SAVE\n"
    "FLOOR is 0..2 and ROOM_A, ROOM_B room slots 0..6 of that floor; route prints the walk of a\n"
    "raid from room A to linked room B as one JSON line. rebuild recomputes every floor's grid\n"
    "from the rooms and writes the save back (or to OUT).\n";

int usage(std::string& err, const std::string& why) {
  err += "velmor-dungeon: " + why + "\n" + kUsage;
  return 2;
}

bool loadSave(const std::string& path, TSaveRecords& r, std::string& err) {
  std::vector<uint8_t> bytes;
  // A save is exactly kSaveSize bytes: anything larger is refused before it is read.
  const TFileRead read = readFileBounded(path, kSaveSize, bytes);
  // A file over kSaveSize is reported as a save the game refuses, not as a read error, since the
  // size alone rules it out.
  if (read == TFileRead::TooLarge) {
    err += "velmor-dungeon: " + path +
           ": the game refuses this save: " + fileReadText(read, kSaveSize) + "\n";
    return false;
  }
  if (read != TFileRead::Ok) {
    err += "velmor-dungeon: cannot read " + path + ": " + fileReadText(read) + "\n";
    return false;
  }
  std::string why;
  if (!parseSaveImage(bytes, r, &why)) {
    err += "velmor-dungeon: " + path + ": the game refuses this save: " + why + "\n";
    return false;
  }
  return true;
}

// The whole string must be a number within lo..hi: an empty one, "1x" and "+1" fail. v may be
// overwritten even when the answer is false, as with "9" for a range of 0..2.
bool number(const std::string& s, int32_t lo, int32_t hi, int32_t& v) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc{} && end == s.data() + s.size() && v >= lo && v <= hi;
}

int show(const std::string& path, std::string& out, std::string& err) {
  TSaveRecords r;
  if (!loadSave(path, r, err)) return 1;
  out += "current floor: " + std::to_string(r.dungeon.floor) + "\n";
  for (int32_t f = 0; f < kFloors; ++f) {
    out += "\n" + floorTextMap(r.dungeon, f);
    out += floorRoomList(r, f);
  }
  return 0;
}

int route(const std::vector<std::string>& args, std::string& out, std::string& err) {
  int32_t floor = 0, a = 0, b = 0;
  // The numbers are checked before the save is opened, so a bad slot gives 2 even if the file is
  // missing.
  if (!number(args[2], 0, kFloors - 1, floor)) return usage(err, "FLOOR must be 0, 1 or 2");
  if (!number(args[3], 0, kRoomsPerFloor - 1, a) || !number(args[4], 0, kRoomsPerFloor - 1, b))
    return usage(err, "ROOM_A and ROOM_B must be room slots 0..6");
  TSaveRecords r;
  if (!loadSave(args[1], r, err)) return 1;
  bool ok = false;
  // When there is no walk, the JSON line still goes to out with the reason in it, and err stays
  // empty.
  out += walkJson(r.dungeon, floor, a, b, ok) + "\n";
  return ok ? 0 : 1;
}

int rebuild(const std::string& path, const std::string& target, std::string& out,
            std::string& err) {
  TSaveRecords r;
  if (!loadSave(path, r, err)) return 1;
  const int32_t changed = rebuildStaleGrids(r.dungeon);
  std::string error;
  // The save is written even when no cell changed, so that OUT exists after a success.
  if (!writeFileAtomic(target, saveImageOf(r), &error)) {
    err += "velmor-dungeon: " + error + "\n";
    return 1;
  }
  out += "rebuilt the grids of " + target + ": " + std::to_string(changed) + " cells changed\n";
  return 0;
}

int check(const std::string& path, std::string& out, std::string& err) {
  TSaveRecords r;
  if (!loadSave(path, r, err)) return 1;
  bool good = true;
  for (int32_t f = 0; f < kFloors; ++f) {
    const std::vector<int32_t> stale = staleCells(r.dungeon, f);
    if (stale.empty()) {
      out += "floor " + std::to_string(f) + ": the grid is the one the rooms give\n";
      continue;
    }
    good = false;
    out += "floor " + std::to_string(f) + ": " + std::to_string(stale.size()) +
           " cells differ from what the rooms give:";
    // At most 12 cells are listed: 13 stale ones give 12 pairs and then the dots, while the count
    // before them gives the full number.
    for (size_t i = 0; i < stale.size() && i < 12; ++i)
      out += " (" + std::to_string(stale[i] / kGridSide) + "," +
             std::to_string(stale[i] % kGridSide) + ")";
    out += stale.size() > 12 ? " ...\n" : "\n";
  }
  const std::vector<TLonelyRoom> lonely = roomsWithoutWay(r.dungeon);
  for (const TLonelyRoom& l : lonely)
    out += "floor " + std::to_string(l.floor) + " room " + std::to_string(l.slot) +
           ": no corridor and no stairs\n";
  if (!lonely.empty()) {
    good = false;
    std::string message = toUtf8(checkCorridorsOf(r.dungeon));
    // A bare carriage return would make a terminal write over the line. In UTF-8 that byte is
    // never part of a longer character, so it can be swapped in place.
    for (char& c : message)
      if (c == '\r') c = '\n';
    out += "the game says: " + message + "\n";
  }
  if (good) out += "ok\n";
  return good ? 0 : 1;
}

}  // namespace

int runDungeonTool(const std::vector<std::string>& args, std::string& out, std::string& err) {
  if (args.empty()) return usage(err, "no command");
  const std::string& command = args[0];
  if (command == "show") {
    if (args.size() != 2) return usage(err, "show takes one save file");
    return show(args[1], out, err);
  }
  if (command == "route") {
    if (args.size() != 5) return usage(err, "route takes SAVE FLOOR ROOM_A ROOM_B");
    return route(args, out, err);
  }
  if (command == "rebuild") {
    // Without -o the save is its own target and is replaced.
    if (args.size() == 2) return rebuild(args[1], args[1], out, err);
    if (args.size() == 4 && args[2] == "-o") return rebuild(args[1], args[3], out, err);
    return usage(err, "rebuild takes SAVE [-o OUT]");
  }
  if (command == "check") {
    if (args.size() != 2) return usage(err, "check takes one save file");
    return check(args[1], out, err);
  }
  if (command == "-h" || command == "--help") {
    // Help that was asked for goes to out with 0; the same text after a usage error goes to err
    // with 2.
    out += kUsage;
    return 0;
  }
  return usage(err, "unknown command " + command);
}
