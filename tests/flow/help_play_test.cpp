// The enhanced look's help played through the runner: the "？" on the status panel opens the
// pages over the day menu, a click turns a page, a right click closes them, and the day menu
// comes back as it was. The classic look has no "？" there: the same click opens nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "flow/runner_fixture.h"
#include "gfx/layout.h"

namespace {

class HelpPlayTest : public RunFolderTest {
 protected:
  void TearDown() override {
    ::setenv("VELMOR_CLASSIC", "true", 1);
    RunFolderTest::TearDown();
  }
  static std::string stateName(const std::string& json) {
    const std::string key = "\"main_state_name\":\"";
    const size_t at = json.find(key);
    return at == std::string::npos ? "" : json.substr(at + key.size(), json.find('"', at + key.size()) - at - key.size());
  }
};

TEST_F(HelpPlayTest, TheQuestionMarkOpensThePagesAndARightClickClosesThem) {
  ::setenv("VELMOR_CLASSIC", "false", 1);
  std::string out;
  ASSERT_EQ(runScript("help_pages.txt", &out), 0) << out;
  const std::string first = text("help_1.json"), second = text("help_2.json");
  EXPECT_EQ(stateName(first), "day_menu");
  EXPECT_NE(first.find("\"kind\":\"message_click\""), std::string::npos);
  EXPECT_NE(first.find("一日の流れ"), std::string::npos);
  EXPECT_NE(second.find("SPと戦闘"), std::string::npos);
  const std::string closed = text("closed.json");
  EXPECT_NE(closed.find("\"kind\":\"menu\""), std::string::npos);
  // The page lies over the day menu, and the screen comes back pixel for pixel above the
  // message panel (which shows the hero's line for where the pointer last rested).
  const TDecodedPng menu = shot("day_menu.png"), page = shot("help_3.png"),
                    back = shot("closed.png");
  ASSERT_EQ(menu.width, 792u);
  ASSERT_EQ(back.rgb.size(), menu.rgb.size());
  const size_t above_panel = static_cast<size_t>(kMessagePanel.top) * menu.width * 3;
  EXPECT_NE(menu.rgb, page.rgb);
  EXPECT_TRUE(std::equal(menu.rgb.begin(), menu.rgb.begin() + static_cast<std::ptrdiff_t>(above_panel),
                         back.rgb.begin()));
}

// F1 opens the same pages over any wait and closes them again; the options screen's help row
// opens them over the options, and a right click goes back to the options.
TEST_F(HelpPlayTest, F1AndTheOptionsHelpRowOpenThePagesOverTheWaitUnderThem) {
  ::setenv("VELMOR_CLASSIC", "false", 1);
  std::string out;
  ASSERT_EQ(runScript("help_keys.txt", &out), 0) << out;
  const struct {
    const char* dump;
    const char* kind;
    const char* shows;
  } steps[] = {
      {"f1_page.json", "message_click", "一日の流れ"}, {"f1_page2.json", "message_click", "SPと戦闘"},
      {"f1_closed.json", "menu", "アイテム屋へ行く"}, {"options.json", "menu", "ヘルプを読む"},
      {"options_help.json", "message_click", "一日の流れ"},
      {"options_back.json", "menu", "ヘルプを読む"},   {"closed.json", "menu", "アイテム屋へ行く"},
  };
  for (const auto& step : steps) {
    const std::string json = text(step.dump);
    EXPECT_EQ(stateName(json), "day_menu") << step.dump;
    EXPECT_NE(json.find(std::string("\"kind\":\"") + step.kind + "\""), std::string::npos)
        << step.dump;
    EXPECT_NE(json.find(step.shows), std::string::npos) << step.dump;
  }
}

TEST_F(HelpPlayTest, TheClassicStatusPanelHasNoQuestionMark) {
  ::setenv("VELMOR_CLASSIC", "true", 1);
  std::string out;
  ASSERT_EQ(runScript("help_pages.txt", &out), 0) << out;
  EXPECT_EQ(text("help_1.json").find("一日の流れ"), std::string::npos);
  // Nor does F1 open anything in the classic look.
  ASSERT_EQ(runScript("help_keys.txt", &out), 0) << out;
  EXPECT_EQ(text("f1_page.json").find("一日の流れ"), std::string::npos);
}

}  // namespace
