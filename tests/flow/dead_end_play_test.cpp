// A first day played as a new keeper plays it, through the runner's pipe: four visits to the
// trader (a box, a bracelet and a net bought), one room built beside the entrance, and then 25
// 円 and no SP, too little for a corridor and for every outing. The shop refuses to open and
// says what to do; the room is removed, the entrance alone opens, its visitors turn round at
// the door, and the next day comes.
#include <gtest/gtest.h>

#include <string>

#include "flow/main_states.h"
#include "flow/runner_driver.h"
#include "flow/runner_fixture.h"

namespace {

using DeadEndPlayTest = RunFolderTest;

int64_t heroField(const std::string& json, const std::string& key) {
  return jsonNumber(json, "hero", key);
}
bool hasText(const std::string& json, const std::string& utf8) {
  return dumpWaitText(json).find(utf8) != std::string::npos;
}

// One visit to the trader: buys `good` from the list `shelf`, or nothing when shelf is empty.
bool visitTrader(TRunnerDriver& d, const std::string& shelf, const std::string& good) {
  if (!d.choose("アイテム屋へ行く")) return false;
  if (!shelf.empty()) {
    if (!d.choose(shelf) || !d.choose(good)) return false;
    if (d.message().empty()) return false;
    d.send("click 400 300");
  }
  return d.choose("帰る。");
}

TEST_F(DeadEndPlayTest, TheFirstDayWithoutMoneyForACorridorOrStaminaReachesTheNextDay) {
  TRunnerDriver d;
  ASSERT_TRUE(d.start(dir.string(), (dir / "stderr.txt").string(), 7));
  ASSERT_TRUE(d.choose("はじめから"));
  ASSERT_TRUE(visitTrader(d, "宝箱を買う", "木箱"));     // 40
  ASSERT_TRUE(visitTrader(d, "お宝を買う", "銅の腕輪"));  // 150
  ASSERT_TRUE(visitTrader(d, "罠を買う", "吊り網"));     // 25
  ASSERT_TRUE(visitTrader(d, "", ""));                    // only a look
  ASSERT_TRUE(d.choose("増改築"));
  ASSERT_TRUE(d.choose("増築する"));
  ASSERT_TRUE(d.choose("小部屋"));
  ASSERT_TRUE(d.choose("c7 r2"));  // 60: a room joined to nothing
  const std::string built = d.until([](const std::string& j) { return dumpHasTarget(j, "戻る"); });
  ASSERT_FALSE(built.empty());
  EXPECT_EQ(heroField(built, "money"), 25);
  EXPECT_EQ(heroField(built, "sp"), 0);
  EXPECT_EQ(heroField(built, "day"), 0);
  d.click("戻る");

  // Every way on is refused, each with its reason.
  ASSERT_TRUE(d.choose("店を開店する"));
  const std::string shut = d.message();
  EXPECT_TRUE(hasText(shut, "増改築で通路（30円）を繋ぐか、その部屋を撤去して下さい。")) << shut;
  d.send("click 400 300");
  ASSERT_TRUE(d.choose("散歩"));
  EXPECT_TRUE(hasText(d.message(), "スタミナ切れ"));
  d.send("click 400 300");
  ASSERT_TRUE(d.choose("増改築"));
  ASSERT_TRUE(d.choose("通路を作る"));
  EXPECT_TRUE(hasText(d.wait(), "お金が足りません"));
  d.send("click 400 300");

  // The room goes (its build comes back), and the entrance alone opens.
  ASSERT_TRUE(d.choose("撤去する"));
  ASSERT_TRUE(d.choose("c9 r4"));
  ASSERT_TRUE(d.choose("部屋を撤去する"));
  ASSERT_TRUE(d.choose("戻る"));
  ASSERT_TRUE(d.choose("店を開店する"));

  std::string raid_report, results, next_day;
  for (int i = 0; i < 300 && next_day.empty(); ++i) {
    const std::string& j = d.wait();
    ASSERT_FALSE(j.empty()) << "the runner stopped";
    const int64_t state = jsonNumber(j, "", "main_state");
    if (state == static_cast<int64_t>(TMainState::kDayMenu)) {
      next_day = j;
      break;
    }
    if (j.find("\"raid\":{") != std::string::npos) raid_report = j;
    if (hasText(j, "本日の収穫")) results = j;
    if (d.click("　中に入れる")) continue;
    const std::vector<TRect> rows = dumpTargets(j);
    if (dumpWaitKind(j) == "scene_choice" && !rows.empty())
      d.clickRect(rows[0]);
    else
      d.send("click 400 300");
  }
  ASSERT_FALSE(next_day.empty()) << d.last();
  EXPECT_FALSE(raid_report.empty()) << "a visitor came in and went back out";
  ASSERT_FALSE(results.empty());
  EXPECT_EQ(heroField(next_day, "day"), 1);
  EXPECT_EQ(heroField(next_day, "sp"), 2) << "half the stamina back overnight";
  EXPECT_EQ(heroField(next_day, "money"), 25 + jsonNumber(results, "day", "day_sales"));
  EXPECT_EQ(d.finish(), 0);
}

}  // namespace
