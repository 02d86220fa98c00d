#pragma once
// A save's floors as text for people: the grid as a map with the rooms' slot numbers, doors
// and marks, the rooms with their links and contents, and the walk between two rooms as JSON.
#include <cstdint>
#include <string>
#include <vector>

#include "state/save_file.h"

// The map of one floor, a legend line, column numbers and one line per row (UTF-8).
std::string floorTextMap(const TDungeon& d, int32_t floor);
// One line per room of the floor: rectangle, size, links by side, contents (UTF-8).
std::string floorRoomList(const TSaveRecords& r, int32_t floor);

// One JSON line: the walk of the raid from room a to linked room b on the floor, or why there
// is none. ok is false when there is no walk.
std::string walkJson(const TDungeon& d, int32_t floor, int32_t a, int32_t b, bool& ok);
