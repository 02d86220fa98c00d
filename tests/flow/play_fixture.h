#pragma once
// A game played through the runner's pipe in a scratch folder: the next wait's dump, clicks on
// entries by their labels (scene pages and messages clicked away on the way), screenshots, and
// a town save given money for what the test builds.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "flow/runner_fixture.h"
#include "flow/runner_pipe.h"
#include "platform/files.h"
#include "state/save_file.h"

class TPlayTest : public RunFolderTest {
 protected:
  // The next wait's dump; every dump goes to `log` too once it is open.
  std::string next() {
    runner.send("wait-input");
    runner.send("dump -");
    std::string json;
    runner.readLine(json);
    if (log) log << json << "\n";
    return json;
  }
  static bool offers(const std::string& json, const std::string& label) {
    return json.find("\"label\":\"" + label + "\"") != std::string::npos;
  }
  static std::string centreOf(const std::string& json, const std::string& label) {
    const size_t at = json.find("\"label\":\"" + label + "\"");
    const size_t r = json.rfind("\"rect\":[", at);
    int l = 0, t = 0, rr = 0, b = 0;
    std::sscanf(json.c_str() + r + 8, "%d,%d,%d,%d", &l, &t, &rr, &b);
    return std::to_string((l + rr) / 2) + " " + std::to_string((t + b) / 2);
  }
  // Clicks scene pages and messages away until the entry shows, then clicks it.
  void choose(const std::string& label) {
    for (int i = 0; i < 40; ++i) {
      last = next();
      if (offers(last, label)) {
        runner.send("click " + centreOf(last, label));
        return;
      }
      ASSERT_EQ(last.find("\"kind\":\"menu\""), std::string::npos)
          << "a menu without " << label << ": " << last.substr(0, 600);
      ASSERT_EQ(last.find("\"kind\":\"map_pick\""), std::string::npos) << label;
      runner.send("click 400 300");
    }
    FAIL() << "no " << label;
  }
  // The message that the last choice showed, clicked away.
  std::string message() {
    last = next();
    EXPECT_NE(last.find("\"kind\":\"message_click\""), std::string::npos) << last.substr(0, 400);
    runner.send("click 400 300");
    return last;
  }
  void shotNow(const std::string& file) {
    runner.send("wait-ms 20");
    runner.send("shot " + file);
  }
  // A new game's money does not pay for what the played tests build: slot 0's save is given
  // what a few shop days would have earned, through the game's own save code.
  void giveSlot0Money(int32_t money) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(readWholeFile((dir / "save0.dat").string(), bytes));
    TSaveRecords r;
    std::string why;
    ASSERT_TRUE(parseSaveImage(bytes, r, &why)) << why;
    r.hero.money = money;
    ASSERT_TRUE(writeFileAtomic((dir / "save0.dat").string(), saveImageOf(r)));
  }

  TRunnerPipe runner;
  std::string last;
  std::ofstream log;
};
