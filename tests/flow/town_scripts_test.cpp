// The town's path played by the runner from its scripts: a new game, the prologue, a box
// bought at the trader, a save into slot 0, and a continue from it.
#include <gtest/gtest.h>

#include "flow/main_states.h"
#include "flow/runner_fixture.h"
#include "gfx/picture.h"

namespace {

using TownScriptsTest = RunFolderTest;

bool has(const std::string& json, const std::string& utf8) {
  return json.find(utf8) != std::string::npos;
}

TEST_F(TownScriptsTest, NewGameShopSaveAndContinue) {
  std::string out;
  ASSERT_EQ(runScript("new_game_to_save.txt", &out), 0) << out;

  const std::string day = text("day_menu.json");
  EXPECT_EQ(jsonNumber(day, "", "main_state"), static_cast<int>(TMainState::kDayMenu));
  EXPECT_TRUE(has(day, "\"main_state\":10,\"main_state_name\":\"day_menu\""))
      << "the dump names it";
  EXPECT_EQ(jsonNumber(day, "hero", "stage"), 1) << "the prologue was played";
  EXPECT_TRUE(has(day, "\"label\":\"アイテム屋へ行く\"") && has(day, "\"label\":\"セーブする\""));
  EXPECT_TRUE(has(text("shop_menu.json"), "\"label\":\"帰る。\""));
  EXPECT_EQ(jsonNumber(text("trader_list.json"), "", "main_state"),
            static_cast<int>(TMainState::kList));
  const std::string bought = text("bought.json");
  EXPECT_TRUE(has(bought, "\"kind\":\"message_click\""));
  EXPECT_TRUE(has(bought, "いつもありがとよ。 (please click!)"));
  EXPECT_EQ(jsonNumber(bought, "stock", "boxes"), 1);
  EXPECT_TRUE(has(text("saved.json"), "セーブをしました。"));
  EXPECT_EQ(std::filesystem::file_size(dir / "save0.dat"), 6016u);

  ASSERT_EQ(runScript("continue_from_slot0.txt", &out), 0) << out;
  EXPECT_TRUE(has(text("load_screen.json"), "聖暦920年1月1日\\rロスカルのレベル：1"));
  const std::string cont = text("continued.json");
  EXPECT_EQ(jsonNumber(cont, "", "main_state"), static_cast<int>(TMainState::kDayMenu));
  EXPECT_TRUE(has(cont, "\"kind\":\"menu\""));
  EXPECT_EQ(jsonNumber(cont, "stock", "boxes"), 1) << "the box is in store";
  EXPECT_EQ(jsonNumber(cont, "hero", "sp"), 3) << "the trader cost one SP";
  EXPECT_EQ(jsonNumber(cont, "hero", "stage"), 2) << "the load went through the story check";
  EXPECT_EQ(jsonNumber(cont, "hero", "money"), jsonNumber(bought, "hero", "money"));
}

TEST_F(TownScriptsTest, TheScreenshotsShowTheirScreens) {
  std::string out;
  ASSERT_EQ(runScript("new_game_to_save.txt", &out), 0) << out;
  for (const char* f : {"title.png", "day_status.png", "trader_list.png", "slot_screen.png"}) {
    const TDecodedPng png = shot(f);
    ASSERT_TRUE(png.ok) << f << ": " << png.error;
    ASSERT_EQ(png.width, 792u);
    ASSERT_EQ(png.height, 616u);
  }
  // The day's status: the town frame, and the visitor bar of a new game (80 / 10 / 10 %).
  const TDecodedPng day = shot("day_status.png");
  EXPECT_EQ(pixelOf(day, 5, 5), (TColor{100, 55, 28}));
  EXPECT_EQ(pixelOf(day, 262 + 100, 463), (TColor{0, 128, 0}));
  EXPECT_EQ(pixelOf(day, 262 + 220, 463), (TColor{255, 0, 0}));
  EXPECT_EQ(pixelOf(day, 262 + 250, 463), (TColor{0, 0, 255}));
  // The trader's frame, the box panel's black picture frame, the hovered first entry inverted.
  const TDecodedPng list = shot("trader_list.png");
  EXPECT_EQ(pixelOf(list, 5, 5), (TColor{100, 0, 0}));
  EXPECT_EQ(pixelOf(list, 258, 36), kBlack);
  const TColor lit = pixelOf(list, 760, 60);
  EXPECT_GT(lit.r + lit.g + lit.b, 600) << "the dark side menu inverted under the pointer";
  // The slot screen: the silver panel and the hovered slot 0 inverted from black.
  const TDecodedPng slots = shot("slot_screen.png");
  EXPECT_EQ(pixelOf(slots, 135, 135), (TColor{192, 192, 192}));
  EXPECT_EQ(pixelOf(slots, 640, 205), kWhite);
  EXPECT_EQ(pixelOf(slots, 640, 300), kBlack);
}

}  // namespace
