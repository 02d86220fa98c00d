/*
 * Hands the dump hooks a writer and a condition, so the section is built from the live globals
 * whenever a dump is made in a construction state.
 */
#include "flow/construction/construction_dump.h"

#include "dungeon/floor_model.h"
#include "flow/main_state_machine.h"
#include "input/waits.h"
#include "platform/json_writer.h"
#include "platform/runner_hooks.h"
#include "screens/catalog_list.h"

namespace {

// Relies on the order of TMainState: a construction state declared outside these two bounds would
// be left out.
bool inConstruction() {
  const int n = static_cast<int>(main_state);
  return n >= static_cast<int>(TMainState::kConstructionEnter) &&
         n <= static_cast<int>(TMainState::kEquipment);
}

void writeConstruction(TJsonWriter& j) {
  j.beginObject();
  j.field("floor", currentFloor());
  j.field("room_index", room_index);
  j.field("corridor_room", corridor_room);
  j.field("list_kind", list_kind);
  j.field("list_page", list_page);
  j.endObject();
}

}  // namespace

void registerConstructionDump() {
  registerDumpSection("construction", writeConstruction, inConstruction);
}
