// velmor-scene plays the prologue headless to its end under a script of clicks.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "pack/pack_format.h"
#include "platform/bmp_encode.h"
#include "platform/files.h"
#include "scene/adv_source.h"

#ifdef VELMOR_SCENE_BIN

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> tinyBmp() {
  std::vector<uint8_t> rgb;
  for (int i = 0; i < 4; ++i) rgb.insert(rgb.end(), {120, 80, 40});
  return encodeBmp24(2, 2, rgb);
}

// A game folder with the compiled scene files and packs of stand-in pictures: the test is
// about the scene's flow, not about the pictures.
fs::path makeGameFolder() {
  const fs::path dir =
      fs::temp_directory_path() / ("velmor_scene_tool_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  std::vector<TPackEntry> entries;
  for (int i = 0; i < 50; ++i) entries.push_back({std::to_string(i) + ".bmp", tinyBmp()});
  std::vector<uint8_t> pack;
  std::string error;
  EXPECT_TRUE(buildPack(entries, pack, error));
  for (const char* name : {"pic1.dat", "pic2.dat", "pic3.dat", "sound1.dat", "sound2.dat"})
    EXPECT_TRUE(writeFileAtomic((dir / "data" / name).string(), pack));
  std::vector<uint8_t> source, stored;
  EXPECT_TRUE(readWholeFile(VELMOR_TEST_FIXTURES "/../../../content/scenes/base.txt", source));
  EXPECT_TRUE(advCompileSource(std::string(source.begin(), source.end()), stored, error)) << error;
  EXPECT_TRUE(writeFileAtomic((dir / "data" / "base.adv").string(), stored));
  return dir;
}

std::string run(const std::string& command, int& status) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  status = ::pclose(p);
  return out;
}

}  // namespace

TEST(AdvSceneTool, PlaysThePrologueToItsEnd) {
  const fs::path dir = makeGameFolder();
  int status = -1;
  const std::string out =
      run(std::string(VELMOR_SCENE_BIN) + " " + (dir / "data/base.adv").string() +
              " プロローグ --headless --script " +
              VELMOR_TEST_FIXTURES "/prologue_clicks.txt --game-dir " + dir.string() + " 2>&1",
          status);
  EXPECT_EQ(status, 0) << out;
  // The closing line: the scene ran out by itself, with no message box on the way.
  EXPECT_NE(out.find("{\"scene_ended_by_itself\":true"), std::string::npos) << out;
  EXPECT_NE(out.find("\"messages\":[]}"), std::string::npos) << out;

  // An empty script ends while the scene still waits: the run closes the window.
  status = -1;
  const std::string cut =
      run(std::string(VELMOR_SCENE_BIN) + " " + (dir / "data/base.adv").string() +
              " プロローグ --headless --script - < /dev/null",
          status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(cut.find("{\"scene_ended_by_itself\":false"), std::string::npos) << cut;
  fs::remove_all(dir);
}

TEST(AdvSceneTool, AMissingLabelOrFileIsOneErrorAndAFinishedSceneEndsTheWaits) {
  const fs::path dir = makeGameFolder();
  const std::string tool = std::string(VELMOR_SCENE_BIN) + " ";
  const std::string args =
      " --headless --script - --game-dir " + dir.string() + " 2>&1 < /dev/null";
  int status = -1;
  std::string out = run(tool + (dir / "data/base.adv").string() + " 無い場面" + args, status);
  EXPECT_EQ(WEXITSTATUS(status), 1) << out;
  EXPECT_EQ(out, "velmor-scene: ラベルが見つかりません。 @label 無い場面 " +
                     (dir / "data/base.adv").string() + "\n");

  out = run(tool + (dir / "data/none.adv").string() + " プロローグ" + args, status);
  EXPECT_EQ(WEXITSTATUS(status), 1) << out;
  EXPECT_EQ(out, "velmor-scene: ＡＤＶファイルが存在しません。 " +
                     (dir / "data/none.adv").string() + "\n");
  out = run(tool + (dir / "data").string() + args, status);
  EXPECT_EQ(WEXITSTATUS(status), 1) << out;
  // A game path, as the game names its scenes, is found in the game folder (the README's way).
  out = run("cd '" + dir.string() + "' && " + tool + "'\\data\\base.adv' プロローグ" + args,
            status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  EXPECT_NE(out.find("\"messages\":[]"), std::string::npos) << out;

  // The prologue played to its end, then the driver asks for the next wait: there is none.
  {
    std::ifstream clicks(VELMOR_TEST_FIXTURES "/prologue_clicks.txt");
    std::ofstream script(dir / "after_end.txt");
    script << clicks.rdbuf() << "wait-input\nwait-input\n";
  }
  out = run(tool + (dir / "data/base.adv").string() + " プロローグ --headless --script " +
                (dir / "after_end.txt").string() + " --game-dir " + dir.string() + " 2>&1",
            status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  EXPECT_NE(out.find("the scene has ended\n"), std::string::npos) << out;
  EXPECT_NE(out.find("{\"scene_ended_by_itself\":true"), std::string::npos) << out;
  fs::remove_all(dir);
}

#endif
