// The shop opened by playing: a new game saved by the town's script and given money for its
// building, continued; the trader's trap and treasure; a room linked to the entrance with a
// trap, a box with the treasure and a monster; "店を開店する", the raids and the day's end
// played through the runner's pipe, and then days on until the month is settled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "flow/main_states.h"
#include "flow/play_fixture.h"
#include "platform/files.h"
#include "state/save_file.h"

namespace {

class ShopDayPlayTest : public TPlayTest {
 protected:
  static int state(const std::string& json) {
    return static_cast<int>(jsonNumber(json, "", "main_state"));
  }
  // Plays from the shop's opening to the day menu: every visitor let in, every message and
  // scene clicked on; a raid that does not wait for a click is watched through dumps between
  // short steps of the virtual clock. With `shots`, the first raid is photographed.
  void playDay(bool shots) {
    for (int i = 0; i < 200; ++i) {
      last = next();
      const int s = state(last);
      if (s == static_cast<int>(TMainState::kDayMenu)) return;
      if (s == static_cast<int>(TMainState::kDayEnd) && day_end.empty() &&
          last.find("本日の収穫") != std::string::npos) {
        day_end = last;
        if (shots) shotNow("day_results.png");
      }
      if (s == static_cast<int>(TMainState::kMonthEnd) && month_end.empty()) {
        month_end = last;
        shotNow("month_end.png");
      }
      if (s == static_cast<int>(TMainState::kRaid)) {
        raid_dumps.push_back(last);
        const bool first_report = shots && raid_dumps.size() > 1 &&
                                  last.find("\"step_name\":\"intro\"") == std::string::npos;
        if (first_report && !reported) {
          reported = true;
          shotNow("raid_report.png");
        }
      }
      if (offers(last, "　中に入れる")) {
        runner.send("click " + centreOf(last, "　中に入れる"));
        continue;
      }
      ASSERT_EQ(last.find("\"kind\":\"menu\""), std::string::npos) << last.substr(0, 600);
      // A scene's choice (a monster's training, the hut's enlargement): its first row.
      const std::vector<TRect> rows = dumpTargets(last);
      if (last.find("\"kind\":\"scene_choice\"") != std::string::npos && !rows.empty()) {
        runner.send("click " + std::to_string((rows[0].left + rows[0].right) / 2) + " " +
                    std::to_string((rows[0].top + rows[0].bottom) / 2));
        continue;
      }
      runner.send("click 400 300");
      if (s == static_cast<int>(TMainState::kRaid) &&
          last.find("\"step_name\":\"intro\"") != std::string::npos)
        watchRaid(shots && !walked);
    }
    FAIL() << "the day did not end";
  }
  // Follows the raid between its click waits.
  void watchRaid(bool shots) {
    for (int i = 0; i < 2000; ++i) {
      runner.send("wait-ms 20");
      runner.send("dump -");
      std::string json;
      runner.readLine(json);
      if (json.find("\"raid\":{") == std::string::npos ||
          json.find("\"kind\":\"message_click\"") != std::string::npos)
        return;
      if (json.find("\"step_name\":\"move\"") != std::string::npos &&
          json.find("\"path\":[[") != std::string::npos && !walked) {
        walked = true;
        runner.send("wait-ms 100");
        if (shots) runner.send("shot raid_walk.png");
      }
      if (jsonNumber(json, "", "click_result") == 5 && !paused) {
        paused = true;
        if (shots) runner.send("shot raid_message.png");
      }
    }
    FAIL() << "the raid neither waited nor ended";
  }

  // Room `slot` of floor 0's treasure, from a dump's dungeon section.
  static int64_t roomTreasure(const std::string& json, int slot) {
    size_t at = json.find("\"dungeon\":");
    for (int i = 0; i <= slot && at != std::string::npos; ++i)
      at = json.find("\"treasure\":", at + 1);
    return at == std::string::npos ? INT64_MIN : jsonNumber(json.substr(at), "", "treasure");
  }

  std::vector<std::string> raid_dumps;
  std::string day_end, month_end;
  bool walked = false, paused = false, reported = false;
};

TEST_F(ShopDayPlayTest, BuildOpenPlayTheDayAndTheMonth) {
  std::string out;
  ASSERT_EQ(runScript("new_game_to_save.txt", &out), 0) << out;
  log.open(dir / "dumps.txt");
  ASSERT_NO_FATAL_FAILURE(giveSlot0Money(3000));

  ASSERT_TRUE(runner.start(dir.string(), (dir / "stderr.txt").string()));
  runner.send("seed 7");
  next();
  runner.send("click 550 496");  // つづきから
  next();
  runner.send("click 396 176");  // slot 0

  choose("アイテム屋へ行く");
  choose("罠を買う");
  choose("落とし穴");
  message();
  choose("お宝を買う");
  last = next();
  runner.send("click 672 45");
  message();
  choose("帰る。");

  choose("増改築");
  last = next();
  runner.send("click " + centreOf(last, "増築する"));
  choose("小部屋");
  last = next();
  runner.send("click " + centreOf(last, "c7 r2"));
  choose("通路を作る");
  last = next();
  runner.send("click " + centreOf(last, "c2 r2"));
  last = next();
  runner.send("click " + centreOf(last, "c9 r4"));

  choose("配置する");
  last = next();
  runner.send("click " + centreOf(last, "c9 r4"));
  choose("罠を仕掛ける");
  choose("落とし穴");
  message();
  choose("宝を置く");
  last = next();
  runner.send("click 672 45");
  last = next();
  runner.send("click 672 45");
  message();
  choose("モンスター配置");
  choose("ポヨン");
  message();
  choose("戻る");
  last = next();
  runner.send("click 300 300 right");
  choose("戻る");

  const std::string before_open = last;
  choose("店を開店する");

  // The first visitor comes to the door and is let in.
  playDay(true);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(state(last), static_cast<int>(TMainState::kDayMenu));

  // The raid's dumps: the party copy with its HP, SP and points, the rooms, step, history and
  // path while the raid runs, and the raid section gone once it is over.
  ASSERT_FALSE(raid_dumps.empty());
  const std::string& intro = raid_dumps.front();
  EXPECT_NE(intro.find("\"step_name\":\"intro\""), std::string::npos);
  for (const char* key : {"\"hp\":", "\"sp\":", "\"points\":", "\"history\":[", "\"path\":[",
                          "\"current\":{", "\"target\":{", "\"heading_home\":"})
    EXPECT_NE(intro.find(key), std::string::npos) << key;
  EXPECT_TRUE(walked) << "no dump showed the party on its way";
  EXPECT_TRUE(paused) << "no raid message held the raid";
  const std::string& report = raid_dumps.back();
  EXPECT_NE(report.find("\"kind\":\"message_click\""), std::string::npos);
  EXPECT_GT(jsonNumber(report, "raid", "points"), 0);
  EXPECT_EQ(last.find("\"raid\":{"), std::string::npos);
  EXPECT_EQ(last.find("\"day\":{"), std::string::npos);

  // The day's results, and their totals applied on the way to the day menu.
  ASSERT_FALSE(day_end.empty());
  EXPECT_NE(day_end.find("本日の収穫"), std::string::npos);
  EXPECT_EQ(jsonNumber(day_end, "day", "visits_today"), 2);
  const int64_t sales = jsonNumber(day_end, "day", "day_sales");
  const int64_t reputation_change = jsonNumber(day_end, "day", "day_reputation_change");
  const int64_t anger_change = jsonNumber(day_end, "day", "day_anger_change");
  EXPECT_EQ(jsonNumber(last, "hero", "money"), jsonNumber(before_open, "hero", "money") + sales);
  EXPECT_EQ(
      jsonNumber(last, "hero", "reputation"),
      std::max<int64_t>(0, jsonNumber(before_open, "hero", "reputation") + reputation_change));
  EXPECT_EQ(jsonNumber(last, "hero", "anger"),
            std::max<int64_t>(0, jsonNumber(before_open, "hero", "anger") + anger_change));
  EXPECT_EQ(jsonNumber(last, "hero", "day"), jsonNumber(before_open, "hero", "day") + 1);
  // The placed monster fought: its experience grew. The box's treasure was carried off.
  EXPECT_GT(jsonNumber(last, "hut", "exp"), jsonNumber(before_open, "hut", "exp"));
  EXPECT_NE(roomTreasure(before_open, 1), 255);
  const bool carried_off = std::any_of(raid_dumps.begin(), raid_dumps.end(), [](const auto& d) {
    return d.find("損失アイテム：\\r銅の腕輪") != std::string::npos;
  });
  EXPECT_TRUE(carried_off);
  EXPECT_EQ(roomTreasure(last, 1), 255);

  // Days on, until the month is settled.
  for (int day = 0; day < 6 && month_end.empty(); ++day) {
    choose("店を開店する");
    playDay(false);
    ASSERT_FALSE(HasFatalFailure());
  }
  ASSERT_FALSE(month_end.empty()) << "no month's settlement in five days";
  EXPECT_EQ(jsonNumber(month_end, "hero", "day") % 5, 0);
  EXPECT_EQ(state(last), static_cast<int>(TMainState::kDayMenu));
  EXPECT_NE(month_end.find("一月の決済"), std::string::npos);
  // The hut's enlargement was taken: 100 paid, one place more.
  EXPECT_EQ(jsonNumber(last, "hero", "money"), jsonNumber(month_end, "hero", "money") - 100);
  EXPECT_EQ(jsonNumber(last, "hut", "capacity"), jsonNumber(before_open, "hut", "capacity") + 1);
  // The monster's fights over the days raised its level.
  EXPECT_GT(jsonNumber(last, "hut", "level"), jsonNumber(before_open, "hut", "level"));

  runner.send("close");
  EXPECT_EQ(runner.finish(), 0);

  for (const char* f : {"raid_walk.png", "raid_message.png", "raid_report.png", "day_results.png",
                        "month_end.png"}) {
    const TDecodedPng png = shot(f);
    EXPECT_TRUE(png.ok) << f << ": " << png.error;
  }
}

}  // namespace
