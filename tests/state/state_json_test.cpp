// The runner's dump of the four records: every field under its game name, texts in UTF-8.
#include "state/state_json.h"

#include <gtest/gtest.h>

#include "platform/runner_hooks.h"
#include "state/save_file.h"
#include "state_fixture.h"

namespace {

using StateJsonTest = StateTest;

TEST_F(StateJsonTest, RecordsComeOutUnderTheirFieldNames) {
  const std::string h = heroJson();
  // rfind with position 0 can match only at the start, so this checks a prefix and the order of
  // its fields.
  EXPECT_EQ(h.rfind("{\"hp\":50,\"hp_max\":50,\"hp_bonus\":0,", 0), 0u) << h;
  EXPECT_NE(h.find("\"money\":300,"), std::string::npos);
  EXPECT_NE(h.find("\"equipped\":-1,"), std::string::npos);
  EXPECT_NE(h.find("\"side_seen\":[0,0,0,0,0,0,0,0,0,0],"), std::string::npos);
  EXPECT_EQ(h.back(), '}');

  const std::string d = dungeonJson();
  // The right and bottom edges belong to the room: left 1 and right 3 give width 3 - 1 + 1 = 3.
  EXPECT_EQ(d.rfind("{\"rooms\":[[{\"left\":1,\"top\":1,\"right\":3,\"bottom\":3,\"width\":3,"
                    "\"height\":3,\"links\":[-1,-1,-1,-1],\"monster\":255,",
                    0),
            0u)
      << d.substr(0, 200);
  EXPECT_NE(d.find("\"grid\":[[255,255,"), std::string::npos);
  EXPECT_NE(d.find("],\"floor\":0}"), std::string::npos);

  const std::string s = stockJson();
  // The 3 is the builds value that the fixture gave room kind 0 before newGame.
  EXPECT_NE(s.find("\"room_builds\":[3,-1,-1,-1,-1,-1,-1,-1,-1,-1]"), std::string::npos) << s;

  // A quote and a backslash in the name show that the writer escapes both, after turning the CP932
  // text into UTF-8.
  hut.monsters[1].name = sj("ツノ\"ネズミ\\");
  const std::string m = hutJson();
  EXPECT_EQ(m.rfind("{\"capacity\":4,\"count\":2,\"tax\":0,\"monsters\":[{\"picture\":0,", 0), 0u);
  EXPECT_NE(m.find("\"name\":\"ツノ\\\"ネズミ\\\\\""), std::string::npos) << m.substr(0, 400);
  EXPECT_NE(m.find("\"placed\":[0,"), std::string::npos);
}

TEST_F(StateJsonTest, TheRunnerSeesTheFourRecordsAndTheSaveImage) {
  // Must come before the calls of dumpSections and saveImageWriter below, which look for what it
  // registers.
  registerStateWithRunner();
  std::vector<std::string> names;
  for (const auto& [name, write] : dumpSections()) names.push_back(name);
  // Only presence is checked, so more sections and another order still pass.
  for (const char* n : {"hero", "stock", "dungeon", "hut"})
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
  TJsonWriter j;
  // Only the hero section writes into j, so its text can be compared whole with heroJson.
  for (const auto& [name, write] : dumpSections())
    if (name == "hero") write(j);
  EXPECT_EQ(j.str(), heroJson());
  std::vector<uint8_t> image;
  ASSERT_TRUE(saveImageWriter() && saveImageWriter()(image));
  EXPECT_EQ(image, saveImage());
}

}  // namespace
