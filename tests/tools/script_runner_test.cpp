/*
 * Runs whole scripts against small games on the headless platform and checks the exit code, the
 * two output streams and the files written. Each game is a callback that TScriptRunner::run calls;
 * script commands take effect while that game waits in WaitChoice or WaitTime, and the game
 * unwinds when its wait returns false. Handlers, the running flag, menu rectangles and registered
 * hooks are globals shared with the real game code, so each game sets up what it needs, and a test
 * that replaces a hook has to put it back.
 */
#include "script_runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "gfx/layout.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/hit_rect.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "input/window_handlers.h"
#include "platform/files.h"
#include "platform/runner_hooks.h"
#include "png_check.h"
#include "shell/main_window.h"
#include "state/state_json.h"
#include "support/game_folder.h"
#include "text/cp932.h"

namespace {

// Gives each test a fresh platform and its own output folder. The out and err streams live as long
// as the test, so several runs in one test add to the same text unless it is cleared in between.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto p = std::make_unique<THeadlessPlatform>();
    // The raw pointer is taken before ownership moves to installPlatform; it stays usable only
    // while that platform remains installed.
    hp = p.get();
    installPlatform(std::move(p));
    // The process id keeps test processes running at the same time out of each other's folder.
    folder =
        std::filesystem::temp_directory_path() / ("velmor-run-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Returns the runner's exit code, 0 for a script that ran through and 1 for one that stopped at
  // an error. The runner exists only for the length of the call, while the platform is kept from
  // one run to the next.
  int run(const std::string& script, const std::function<void()>& game,
          uint64_t wait_limit_ms = 60000) {
    std::istringstream in(script);
    TRunnerOptions options;
    options.script_name = "test";
    options.output_folder = folder.string();
    options.wait_limit_ms = wait_limit_ms;
    TScriptRunner runner(*hp, in, out, err, options);
    return runner.run(game);
  }

  std::string readText(const std::string& name) {
    std::vector<uint8_t> bytes;
    // A fatal ASSERT can't be used in a function that returns a value, so a file that can't be
    // read is noted here and the test goes on.
    EXPECT_TRUE(readWholeFile((folder / name).string(), bytes)) << name;
    return {bytes.begin(), bytes.end()};
  }

  // A small game: a two-entry menu, then a message that waits for a click, then idling.
  void menuThenMessage() {
    running = true;
    base_folder = "/game";
    back_picture = TPicture(kClientWidth, kClientHeight);
    back_picture.fill({0, 0, kClientWidth, kClientHeight}, {100, 100, 100});
    hp->createWindow("test", 100, 100, kClientWidth, kClientHeight);
    setHandlers(windowHandlers());
    EnterRect(menu_rects.data(), 9, kSideMenuRects.data(), 1);
    setHitLabels(menu_rects.data(), {sj("はじめから"), sj("続きから")});
    presentPicture(back_picture);
    showMessage(sj("ようこそ"), sj("テスト"));
    // A false result means the game is being closed, so the function returns without recording a
    // choice.
    if (!WaitChoice(0)) return;
    chosen.push_back(choice_index);
    // The dump is expected to show this path without base_folder, as \data\sound2.dat.
    noteSoundStarted(base_folder + "\\data\\sound2.dat", 11, 0);
    setWaitText(sj("決めた。(Please Click!!)"));
    if (!WaitChoice(-1)) return;
    chosen.push_back(choice_index);
    // Keeps the game alive for the remaining commands; closing makes WaitTime return false and
    // ends the loop.
    while (WaitTime(10)) {
    }
  }

  static void openTestWindow() {
    back_picture = TPicture(kClientWidth, kClientHeight);
    platform().createWindow("test", 100, 100, kClientWidth, kClientHeight);
    setHandlers(windowHandlers());
    presentPicture(back_picture);
  }

  THeadlessPlatform* hp = nullptr;
  std::filesystem::path folder;
  std::ostringstream out, err;
  std::vector<int32_t> chosen;
};

TEST_F(ScriptRunnerTest, FollowsAScriptThroughAMenuAndAMessage) {
  const std::string script =
      "# pick the first entry, then answer the message\n"
      "seed 7\n"
      "wait-input\n"
      "dump first.json\n"
      "move 600 30\n"
      "shot menu.png\n"
      "click 600 30\n"
      "wait-input\n"
      "dump -\n"
      "click 10 10 right\n"
      "wait-ms 30\n"
      "dump third.json\n";
  ASSERT_EQ(run(script, [this] { menuThenMessage(); }), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  // The click at (600, 30) falls in entry 0, whose rectangle spans 572,20 to 772,70. The right
  // click then answers the message, where no entry exists, and gives -1.
  EXPECT_EQ(chosen, (std::vector<int32_t>{0, -1}));
  EXPECT_FALSE(running);  // the end of the script closed the game

  const std::string first = readText("first.json");
  EXPECT_NE(first.find("\"input\":{\"kind\":\"menu\",\"mode\":0,\"text\":\"\",\"targets\":["
                       "{\"index\":0,\"rect\":[572,20,772,70],\"label\":\"はじめから\"},"
                       "{\"index\":1,\"rect\":[572,71,772,120],\"label\":\"続きから\"}]}"),
            std::string::npos)
      << first;
  EXPECT_NE(
      first.find("\"messages\":[{\"text\":\"ようこそ\",\"caption\":\"テスト\"}],\"sounds\":[]"),
      std::string::npos)
      << first;

  // Messages and sounds appear only in the first dump after they happen. The greeting was in
  // first.json and is gone here, while the sound started after the click is listed now and missing
  // from third.json.
  const std::string second = out.str();
  // The first newline being the last character proves that there is exactly one.
  EXPECT_EQ(second.find('\n'), second.size() - 1) << "one line on standard output";
  EXPECT_NE(second.find("\"click_result\":-1"), std::string::npos) << second;
  EXPECT_NE(second.find("\"input\":{\"kind\":\"message_click\",\"mode\":-1,"
                        "\"text\":\"決めた。(Please Click!!)\",\"targets\":[]}"),
            std::string::npos)
      << second;
  EXPECT_NE(second.find("\"messages\":[],\"sounds\":[{\"pack\":\"\\\\data\\\\sound2.dat\","
                        "\"entry\":11,\"loop\":0}]"),
            std::string::npos)
      << second;

  const std::string third = readText("third.json");
  EXPECT_NE(third.find("\"input\":{\"kind\":\"none\",\"targets\":[]}"), std::string::npos) << third;
  EXPECT_NE(third.find("\"sounds\":[]"), std::string::npos) << third;

  // The shot is the window as it was after the move: entry 0 inverted on the grey.
  std::vector<uint8_t> png;
  ASSERT_TRUE(readWholeFile((folder / "menu.png").string(), png));
  const TDecodedPng pic = decodePng(png);
  ASSERT_TRUE(pic.ok) << pic.error;
  ASSERT_EQ(pic.width, 792u);
  ASSERT_EQ(pic.height, 616u);
  // Picks the red sample only, which is enough on a grey picture. Pixel (600, 30) is at (30 * 792
  // + 600) * 3 = 73080.
  const auto at = [&](int x, int y) { return pic.rgb[(static_cast<size_t>(y) * 792 + x) * 3]; };
  // Inverting grey 100 gives 255 - 100 = 155. The point (600, 130) lies below entry 1, which ends
  // at 120, and so keeps the plain background.
  EXPECT_EQ(at(600, 30), 155);
  EXPECT_EQ(at(600, 130), 100);
  EXPECT_EQ(at(10, 10), 100);
}

TEST_F(ScriptRunnerTest, StopsAtABadLineWithItsNumber) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"wait-ms 10\n\nfrobnicate 1\n", "velmor-run: test:3: unknown command 'frobnicate'\n"},
      {"move 1 two\n", "velmor-run: test:1: bad number 'two'\n"},
      {"wait-ms 20\nwait-input\n",
       "velmor-run: test:2: the game did not wait for the player within 1000 ms\n"},
      {"close\ndump -\nwait-ms 10\n", "velmor-run: test:3: the game has ended\n"},
  };
  for (const Case& c : cases) {
    // The stream is shared by all runs of the test, so the previous case's message has to go
    // before the exact comparison.
    err.str("");
    const int code = run(
        c.script,
        [] {
          // Each run ends with the game closed and the flag down, so the next game has to raise it
          // again.
          running = true;
          while (WaitTime(10)) {
          }
        },
        1000);
    EXPECT_EQ(code, 1) << c.script;
    EXPECT_EQ(err.str(), c.error) << c.script;
  }
}

TEST_F(ScriptRunnerTest, WaitInputReturnsAtOnceOnceTheGameHasEnded) {
  // The game ends on the first click; the next wait-input finds it gone, as do later ones,
  // and the script still runs to its end.
  const std::string script =
      "wait-input\n"
      "click 600 30\n"
      "wait-input\n"
      "dump -\n"
      "wait-input\n";
  const int code = run(script, [] {
    running = true;
    openTestWindow();
    EnterRect(menu_rects.data(), 9, kSideMenuRects.data(), 1);
    WaitChoice(0);
  });
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_EQ(err.str(), "");
  const std::string o = out.str();
  EXPECT_EQ(o.find("velmor-run: test:3: the game has ended\n"), 0u) << o;
  EXPECT_NE(o.find("velmor-run: test:5: the game has ended\n"), std::string::npos) << o;

  // Closed by the script: running is down while the game unwinds.
  out.str("");
  EXPECT_EQ(run("close\nwait-input\n",
                [] {
                  running = true;
                  while (WaitTime(10)) {
                  }
                }),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "velmor-run: test:2: the game has ended\n");

  // Over by the caller's word while the program idles on: the scene tool's staying window.
  out.str("");
  // This part builds its own runner because run() doesn't set session_over. The flag is captured
  // by reference and is declared first so that it outlives the runner.
  bool over = false;
  std::istringstream in("wait-ms 50\nwait-input\nwait-ms 10\n");
  TRunnerOptions options;
  options.script_name = "test";
  options.session_over = [&over] { return over; };
  options.ended_text = "the scene has ended";
  options.wait_limit_ms = 60000;
  TScriptRunner runner(*hp, in, out, err, options);
  EXPECT_EQ(runner.run([&over] {
    running = true;
    WaitTime(20);
    // Set after 20 ms, within the script's first 50 ms wait, so wait-input finds the session over.
    // The loop below keeps the program going, which lets the final wait-ms succeed.
    over = true;
    while (WaitTime(10)) {
    }
  }),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "velmor-run: test:2: the scene has ended\n");
  // The limit is 60000 ms of the platform's clock, so a reading under 1000 shows that wait-input
  // returned without using it up.
  EXPECT_LT(hp->nowMs(), 1000u) << "wait-input waited for the limit";
}

TEST_F(ScriptRunnerTest, SaveAndExtraDumpSectionsComeFromTheirHooks) {
  registerSaveImage([](std::vector<uint8_t>& image) {
    image = {1, 2, 3};
    return true;
  });
  registerDumpSection("test_section",
                      [](TJsonWriter& j) { j.beginObject().field("n", 5).endObject(); });
  const int code = run("save slot.dat\ndump -\n", [] {
    running = true;
    while (WaitTime(10)) {
    }
  });
  registerStateWithRunner();  // the game state's save image back
  registerDumpSection("test_section", [](TJsonWriter& j) { j.null(); });
  ASSERT_EQ(code, 0) << err.str();
  EXPECT_EQ(readText("slot.dat"), std::string("\x01\x02\x03"));
  // Also fixes the order: extra sections are written ahead of messages.
  EXPECT_NE(out.str().find("\"test_section\":{\"n\":5},\"messages\""), std::string::npos)
      << out.str();
}

TEST_F(ScriptRunnerTest, RunsTheRealStartUpAndEndsOnClose) {
  const TTestGameFolder game("runner");
  const std::filesystem::path before = std::filesystem::current_path();
  // The start-up runs with the test game folder as its current directory. The old directory is
  // restored before the first ASSERT, so a failure can't leave later tests in the wrong place.
  std::filesystem::current_path(game.path());
  const int code = run("wait-ms 100\ndump -\nclose\ndump -\n", [] {
    if (FormCreate()) FormActivate();
  });
  std::filesystem::current_path(before);
  ASSERT_EQ(code, 0) << err.str();
  const std::string dumps = out.str();
  // Each dump is one line, so the first newline separates the state before close from the state
  // after it.
  const size_t split = dumps.find('\n');
  ASSERT_NE(split, std::string::npos);
  EXPECT_NE(dumps.find("\"main_state\":0,"), std::string::npos);
  EXPECT_NE(dumps.substr(0, split).find("\"running\":true"), std::string::npos) << dumps;
  EXPECT_NE(dumps.substr(split).find("\"running\":false"), std::string::npos) << dumps;
  EXPECT_EQ(hp->caption(), "ヴェルモア v1.1");
}

}  // namespace
