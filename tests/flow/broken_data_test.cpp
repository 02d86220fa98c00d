// The game started on a data folder with one file missing, cut short, replaced by garbage or
// by a folder: the player sees the game's message; a table ends the game at start-up, a
// scene, picture or sound file leaves it playable up to the day menu. Nothing crashes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "flow/main_states.h"
#include "flow/runner_fixture.h"
#include "flow/runner_pipe.h"

namespace {

enum class TBreak { Folder, CutTo8Bytes, CutInHalf, Garbage, Empty };

struct TBrokenCase {
  const char* file;
  TBreak how;
  const char* message;  // a part of the box the player must see (UTF-8)
  bool ends_at_start;
};

class BrokenDataTest : public RunFolderTest {
 protected:
  // The data folder of the built game, file by file, with `c.file` broken.
  void makeData(const TBrokenCase& c) {
    const std::filesystem::path data = dir / "data";
    std::filesystem::remove_all(data);  // the link to the whole folder, or the last case's
    std::filesystem::create_directory(data);
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(VELMOR_GAME_DIR) + "/data"))
      if (e.path().filename() != c.file)
        std::filesystem::create_symlink(e.path(), data / e.path().filename());
    const std::filesystem::path target = data / c.file;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(readWholeFile(std::string(VELMOR_GAME_DIR) + "/data/" + c.file, bytes));
    switch (c.how) {
      case TBreak::Folder:
        std::filesystem::create_directory(target);
        return;
      case TBreak::CutTo8Bytes:
        bytes.resize(8);
        break;
      case TBreak::CutInHalf:
        bytes.resize(bytes.size() / 2);
        break;
      case TBreak::Empty:
        bytes.clear();
        break;
      case TBreak::Garbage:
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 167 + 13);
        break;
    }
    ASSERT_TRUE(writeFileAtomic(target.string(), bytes));
  }
};

TEST_F(BrokenDataTest, ThePlayerSeesTheMessageAndTheGameGoesOnOrEndsCleanly) {
  const TBrokenCase cases[] = {
      {"boxdata.dat", TBreak::Folder, "データファイルを読み込めませんでした。", true},
      {"partydata.dat", TBreak::CutTo8Bytes, "データファイルが壊れています。", true},
      {"base.adv", TBreak::Folder,
       "\\\\data\\\\base."
       "adv\\r\\n通常のファイルではありません",
       false},
      {"base.adv", TBreak::Garbage, "このファイルはＡＤＶファイルではありません。", false},
      {"pic3.dat", TBreak::Folder, "\\\\data\\\\pic3.dat\\r通常のファイルではありません", false},
      {"pic3.dat", TBreak::CutInHalf, "はファイルの終わりを越えています。", false},
      {"sound1.dat", TBreak::Empty, "集合ファイルの数は0個です。", false},
  };
  for (const TBrokenCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " broken in way " + std::to_string(static_cast<int>(c.how)));
    makeData(c);
    TRunnerPipe runner;
    ASSERT_TRUE(runner.start(dir.string(), (dir / "stderr.txt").string()));
    std::string messages, json;
    int64_t state = -1;
    if (c.ends_at_start) {
      runner.send("dump -");
      ASSERT_TRUE(runner.readLine(json));
      messages = dumpMessages(json);
    } else {
      // New game, then the first offered target (or the middle of the screen) until the day
      // menu shows.
      runner.send("wait-input");
      runner.send("click 200 496");
      for (int step = 0; step < 60 && state != static_cast<int>(TMainState::kDayMenu); ++step) {
        runner.send("wait-input");
        runner.send("dump -");
        ASSERT_TRUE(runner.readLine(json)) << "the runner stopped at step " << step;
        messages += dumpMessages(json);
        state = jsonNumber(json, "", "main_state");
        const std::vector<TRect> targets = dumpTargets(json);
        runner.send(targets.empty() ? "click 400 300"
                                    : "click " + std::to_string(targets[0].left + 2) + " " +
                                          std::to_string(targets[0].top + 2));
      }
      EXPECT_EQ(state, 10) << "the day menu was not reached";
      runner.send("close");
    }
    EXPECT_EQ(runner.finish(), 0);
    EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
    std::ifstream err_file(dir / "stderr.txt");
    std::stringstream err;
    err << err_file.rdbuf();
    EXPECT_EQ(err.str().find("velmor-run:"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("runtime error"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("Sanitizer"), std::string::npos) << err.str();
  }
}

}  // namespace
