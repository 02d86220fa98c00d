// The table of main states: what the runner's dump and the loop read from it.
#include "flow/state_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "flow/construction/map_pick.h"

namespace {

// Walks the numbers around the table of main states to check its names and routines, and then
// checks where a map pick leads.
TEST(StateTable, NamesAreUniqueAndUnknownNumbersHaveNone) {
  std::set<std::string> names;
  int listed = 0;
  for (int32_t n = -1; n <= 100; ++n) {
    const std::string name = stateName(n);
    // An empty name marks a number with no state, so gaps in the numbering are allowed.
    if (name.empty()) continue;
    ++listed;
    EXPECT_TRUE(names.insert(name).second) << "state " << n << " repeats " << name;
    EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string::npos) << name;
  }
  // Adding or dropping a named state within the walked range means changing this count.
  EXPECT_EQ(listed, 56);
  EXPECT_STREQ(stateName(10), "day_menu");
  EXPECT_STREQ(stateName(6), "");
  EXPECT_EQ(stateEntry(static_cast<TMainState>(44)), nullptr);
}

TEST(StateTable, EveryListedStateHasItsRoutine) {
  for (int32_t n = 0; n <= 100; ++n) {
    const TStateEntry* e = stateEntry(static_cast<TMainState>(n));
    if (e == nullptr) continue;
    EXPECT_NE(e->routine, nullptr) << e->name;
  }
}

TEST(MapPick, ACancelledPickGoesBackToTheConstructionMenu) {
  // A pick of -1 is a cancel and overrides the state passed in; 0 is already a valid pick and
  // keeps it.
  EXPECT_EQ(afterMapPick(-1, TMainState::kConstructionMenu), TMainState::kConstructionMenu);
  EXPECT_EQ(afterMapPick(-1, TMainState::kRemovalMenu), TMainState::kConstructionMenu);
  EXPECT_EQ(afterMapPick(0, TMainState::kRemovalMenu), TMainState::kRemovalMenu);
}

}  // namespace
