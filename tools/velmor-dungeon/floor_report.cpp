/*
 * Writes a dungeon floor out as text, reading the records without changing them. floorTextMap asks
 * cellChar for one character per grid cell, which weighs the rooms' rectangles against the cell's
 * code; floorRoomList goes by the room and hut records, not the grid. walkJson looks up the two
 * doors, searches a route between them and turns it into the walk, going on only while the step
 * before succeeded.
 */
#include "floor_report.h"

#include <array>

#include "dungeon/corridor_digging.h"
#include "dungeon/floor_model.h"
#include "dungeon/route_finding.h"
#include "dungeon/walk_path.h"
#include "platform/json_writer.h"
#include "text/cp932.h"

namespace {

bool onBorder(const TRoom& room, int32_t c, int32_t r) {
  return roomOnGrid(room) && c >= room.left && c <= room.right && r >= room.top &&
         r <= room.bottom &&
         (c == room.left || c == room.right || r == room.top || r == room.bottom);
}

char cellChar(const TDungeon& d, int32_t floor, int32_t c, int32_t r) {
  const uint8_t code = d.grid[static_cast<size_t>(floor)][static_cast<size_t>(cellIndex(c, r))];
  // Marks at a room's centre win over the grid code. Stairs come before the entrance, so slot 0 of
  // floor 0 shows S if it has stairs.
  for (int32_t s = 0; s < kRoomsPerFloor; ++s) {
    const TRoom& room = roomOf(d, floor, s);
    if (!roomOnGrid(room) || centreCell(room) != TCell{c, r}) continue;
    if (room.stairs != kNone) return 'S';
    if (floor == 0 && s == 0) return 'E';
  }
  if (code == kCellRock) return '.';
  if (code == kCellWall) return '#';
  // An inside cell holds its room's slot: code 3 prints as 3.
  if (code < kRoomsPerFloor) return static_cast<char>('0' + code);
  if (code == kCellCorridor) {
    // A corridor cell counts as a door when it lies on the edge of a room's rectangle; elsewhere
    // it is a plus.
    for (int32_t s = 0; s < kRoomsPerFloor; ++s)
      if (onBorder(roomOf(d, floor, s), c, r)) return 'D';
    return '+';
  }
  return '?';
}

std::string sideText(int8_t link) { return link == -1 ? "-" : std::to_string(link); }

// Empty for kNone, so that calls can be chained without a test at each.
std::string byteRef(const char* what, uint8_t v) {
  return v == kNone ? "" : std::string(" ") + what + " " + std::to_string(v);
}

}  // namespace

std::string floorTextMap(const TDungeon& d, int32_t floor) {
  std::string s = "floor " + std::to_string(floor) + " (" + std::to_string(floor + 1) +
                  "階)\n   . rock  # wall  0-6 inside of that slot  D door  + corridor  "
                  "S stairs  E entrance  ? unknown code\n";
  s += "   ";
  // Column numbers are read downwards: column 12 has 1 in the first line and 2 in the second.
  for (int32_t c = 0; c < kGridSide; ++c) s += static_cast<char>('0' + c / 10);
  s += "\n   ";
  for (int32_t c = 0; c < kGridSide; ++c) s += static_cast<char>('0' + c % 10);
  s += "\n";
  for (int32_t r = 0; r < kGridSide; ++r) {
    // Two places for the number and a blank match the three blanks before the column numbers.
    s += (r < 10 ? " " : "") + std::to_string(r) + " ";
    for (int32_t c = 0; c < kGridSide; ++c) s += cellChar(d, floor, c, r);
    s += "\n";
  }
  return s;
}

std::string floorRoomList(const TSaveRecords& rec, int32_t floor) {
  std::string s;
  for (int32_t slot = 0; slot < kRoomsPerFloor; ++slot) {
    const TRoom& room = roomOf(rec.dungeon, floor, slot);
    if (!roomInUse(room)) continue;
    s += "  room " + std::to_string(slot) + ": (" + std::to_string(room.left) + "," +
         std::to_string(room.top) + ")-(" + std::to_string(room.right) + "," +
         std::to_string(room.bottom) + ") " + std::to_string(room.width) + "x" +
         std::to_string(room.height) + "  links N " + sideText(room.links[0]) + " W " +
         sideText(room.links[1]) + " S " + sideText(room.links[2]) + " E " +
         sideText(room.links[3]);
    if (room.monster != kNone) {
      s += "  monster " + std::to_string(room.monster);
      // The index is checked against the hut's count before it is used; a monster outside it, or
      // without a name, shows by number only.
      if (room.monster < rec.hut.count && !rec.hut.monsters[room.monster].name.empty())
        s += " " + toUtf8(rec.hut.monsters[room.monster].name);
    }
    if (room.trap != kNone)
      s += "  trap " + std::to_string(room.trap) + " (" + std::to_string(room.trap_uses) + " uses)";
    s += byteRef("box", room.box) + byteRef("treasure", room.treasure);
    if (room.stairs != kNone) s += "  stairs to floor " + std::to_string(room.stairs);
    if (floor == 0 && slot == 0) s += "  (entrance)";
    s += "\n";
  }
  return s;
}

std::string walkJson(const TDungeon& d, int32_t floor, int32_t a, int32_t b, bool& ok) {
  TJsonWriter j;
  j.beginObject().field("floor", floor).field("from", a).field("to", b);
  // Both directions are looked up: the walk needs a door out of a and one into b.
  const TDoor from = doorTo(d, floor, a, b), to = doorTo(d, floor, b, a);
  ok = false;
  if (from.side == -1 || to.side == -1) {
    j.key("ok").boolean(false).fieldText("failure", "the rooms are not linked").endObject();
    return j.str();
  }
  // The raid's own call: a path of 101 cells, count 100.
  std::array<TCell, kWalkPathCells> path;
  path.fill(TCell{0, 0});
  const TRouteFailure failure = searchRoute(d, floor, from.point, to.point, path);
  if (failure != TRouteFailure::kNone) {
    j.key("ok").boolean(false);
    j.fieldText("failure",
                failure == TRouteFailure::kUnreachable ? "unreachable" : "not on a corridor");
    j.fieldCp932("message", routeFailureText(failure)).endObject();
    return j.str();
  }
  walkPathOf(d, path, floor, a, b);
  ok = true;
  j.key("ok").boolean(true).key("path").beginArray();
  for (const TCell c : path) {
    // kNoCell ends the walk; a walk that fills the whole array ends with the array.
    if (c == kNoCell) break;
    j.beginArray().number(c.column).number(c.row).endArray();
  }
  j.endArray().endObject();
  return j.str();
}
