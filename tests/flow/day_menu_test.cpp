// The day menu's stamina rule and where its entries lead.
#include "flow/day/day_menu.h"

#include <gtest/gtest.h>

#include "support/town_fixture.h"

namespace {

TEST(DayMenu, TheStaminaRule) {
  struct TCase {
    int32_t sp, choice;
    bool refused;
  } cases[] = {
      {0, 0, true},  {0, 1, true},  {0, 2, true},  {0, 3, true},
      {0, 4, true},  {0, -1, true},  // a right click
      {0, 5, false}, {0, 6, false}, {0, 7, false}, {0, 8, false},
      {-2, 0, true}, {1, 0, false}, {1, 4, false}, {1, -1, false},
      // One point does not take the hero through a battle: no hunt, no capture.
      {1, 1, true},  {1, 2, true},  {1, 3, false}, {1, 7, false}, {2, 1, false}, {2, 2, false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(staminaRefuses(c.sp, c.choice), c.refused) << c.sp << " " << c.choice;
}

TEST(DayMenu, EntriesLeadToTheirActivities) {
  EXPECT_EQ(dayMenuNextState(0), TMainState::kTraderArrive);
  EXPECT_EQ(dayMenuNextState(1), TMainState::kRuinList);
  EXPECT_EQ(dayMenuNextState(2), TMainState::kGroundList);
  EXPECT_EQ(dayMenuNextState(3), TMainState::kMentorArrive);
  EXPECT_EQ(dayMenuNextState(4), TMainState::kWalk);
  EXPECT_EQ(dayMenuNextState(5), TMainState::kInformation);
  EXPECT_EQ(dayMenuNextState(6), TMainState::kConstructionEnter);
  EXPECT_EQ(dayMenuNextState(7), TMainState::kOpenShop);
  EXPECT_EQ(dayMenuNextState(8), TMainState::kSave);
  // A right click leaves the menu as it is.
  EXPECT_EQ(dayMenuNextState(-1), TMainState::kDayMenu);
}

TEST(DayMenu, LabelsAndHoverLines) {
  ASSERT_EQ(dayMenuLabels().size(), 9u);
  ASSERT_EQ(dayMenuLines().size(), 10u);
  EXPECT_EQ(toUtf8(dayMenuLabels()[0]), "アイテム屋へ行く");
  EXPECT_EQ(toUtf8(dayMenuLabels()[8]), "セーブする");
  EXPECT_EQ(toUtf8(dayMenuLines()[0]), "＞ロスカル\rさて、どうしたものか・・・");
  EXPECT_EQ(toUtf8(dayMenuLines()[9]), "＞ロスカル\r記憶に留めるか・・・");
  EXPECT_EQ(toUtf8(staminaOutText()), "＞ロスカル\rおいおい、スタミナ切れだ・・・");
}

}  // namespace
