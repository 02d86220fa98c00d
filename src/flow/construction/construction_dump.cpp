/*
 * Registers a dump section that reports the construction state, with a predicate that limits it to
 * the construction states.
 */
#include "flow/construction/construction_dump.h"

#include "dungeon/floor_model.h"
#include "flow/flow_context.h"
#include "flow/main_state_machine.h"
#include "platform/json_writer.h"
#include "platform/runner_hooks.h"
#include "screens/catalog_list.h"

namespace {

// Compares enumerator positions, so the construction states must stay together between these two
// in TMainState.
bool inConstruction() {
  const int n = static_cast<int>(main_state);
  return n >= static_cast<int>(TMainState::kConstructionEnter) &&
         n <= static_cast<int>(TMainState::kEquipment);
}

void writeConstruction(TJsonWriter& j) {
  j.beginObject();
  j.field("floor", currentFloor());
  const TFlowContext* flow = runningFlowContext();
  // Supplies the default values when no flow is running.
  const TConstructionContext none;
  const TConstructionContext& c = flow != nullptr ? flow->construction : none;
  j.field("room_index", c.kind_came_last ? c.placing_kind : c.room);
  j.field("corridor_room", c.corridor_room);
  j.field("list_kind", list_kind);
  j.field("list_page", list_page);
  j.endObject();
}

}  // namespace

void registerConstructionDump() {
  registerDumpSection("construction", writeConstruction, inConstruction);
}
