// The tools on what they must refuse: inputs that are empty, special or too large, outputs
// that are not regular files, packs whose entries collide or overflow their 32-bit fields.
// Each refusal is a message and a failing exit code, and leaves its target as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "pack/pack_format.h"
#include "temp_folder.h"

namespace {

struct TResult {
  int code = -1;
  std::string output;  // standard error and standard output
};

TResult run(const std::string& command) {
  TResult r;
  FILE* p = ::popen((command + " 2>&1 </dev/null").c_str(), "r");
  if (p == nullptr) return r;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  const int status = ::pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string q(const std::string& s) { return "'" + s + "'"; }

class ToolRefusals : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = tmp_.write("scene.txt", "@filename data\n@startline\n@endline\n");
    table_ = tmp_.write("trapdata.toml",
                        "[[trap]]\nname = \"a\"\ndescription = \"b\"\nuses = 1\nrate = 1\n"
                        "avoid = 1\ndamage = 1\nprice = 1\n");
    empty_ = tmp_.write("empty.txt", "");
    ASSERT_EQ(::mkfifo(tmp_.file("fifo").c_str(), 0644), 0);
    std::filesystem::create_directory(tmp_.file("folder"));
    std::ofstream(tmp_.file("huge.adv"), std::ios::binary);
    std::filesystem::resize_file(tmp_.file("huge.adv"), uint64_t{200} << 30);
  }
  TTempFolder tmp_;
  std::string scene_, table_, empty_;
};

TEST_F(ToolRefusals, EveryToolIsInTheBinFolder) {
  for (const char* tool :
       {"velmor-adv", "velmor-pack", "velmor-tables", "velmor-lint", "velmor-run", "velmor-scene"})
    EXPECT_TRUE(std::filesystem::exists(std::string(VELMOR_TOOL_BIN_DIR "/") + tool)) << tool;
}

// Inputs: each refused at once with its path, never read (a FIFO would hang the tool).
TEST_F(ToolRefusals, EmptySpecialAndHugeInputsAreRefused) {
  const std::string adv = q(VELMOR_ADV_BIN), tables = q(VELMOR_TABLES_BIN),
                    pack = q(VELMOR_PACK_BIN), out = q(tmp_.file("out")),
                    scene = q(VELMOR_SCENE_BIN) + " ";
  // A pack whose directory was wiped: it would list as empty.
  tmp_.write("zeroed.dat", std::string(kPackDirectorySize + 100, '\0'));
  const struct {
    std::string command;
    std::string expected;
  } cases[] = {
      {adv + " compile " + q(empty_) + " " + out, "empty.txt: the file is empty"},
      {adv + " decompile " + q(empty_) + " " + out, "empty.txt: the file is empty"},
      {adv + " compile " + q(tmp_.file("fifo")) + " " + out, "fifo: not a regular file"},
      {adv + " decompile " + q(tmp_.file("folder")) + " -", "folder: not a regular file"},
      {adv + " decompile " + q(tmp_.file("huge.adv")) + " -", "huge.adv: larger than the"},
      {tables + " compile --table trapdata " + q(tmp_.file("fifo")) + " " + out,
       "fifo: not a regular file"},
      {tables + " decompile --table trapdata " + q(empty_) + " -", "empty.txt: the file is empty"},
      {pack + " build " + out + " " + q(tmp_.file("fifo")), "fifo: not a regular file"},
      {pack + " build " + out + " " + q(empty_), "empty.txt: the file is empty"},
      {pack + " list " + q(tmp_.file("fifo")), "fifo: not a regular file"},
      {pack + " list " + q(tmp_.file("huge.adv")), "huge.adv: larger than the"},
      {pack + " extract " + q(tmp_.file("huge.adv")) + " " + q(tmp_.path()),
       "huge.adv: larger than the"},
      {pack + " list " + q(tmp_.file("zeroed.dat")),
       "zeroed.dat: the directory names no entry, yet 100 bytes follow it"},
      {q(VELMOR_DUNGEON_BIN) + " show " + q(tmp_.file("huge.adv")),
       "huge.adv: the game refuses this save: larger than the 6016 bytes"},
      {q(VELMOR_DUNGEON_BIN) + " check " + q(tmp_.file("fifo")), "fifo: not a regular file"},
      {scene + q(tmp_.file("huge.adv")) + " --headless --script -",
       "ＡＤＶファイルを読み込めません。 " + tmp_.file("huge.adv") + " ファイルが大きすぎます"},
      {scene + q(tmp_.file("fifo")) + " --headless --script -",
       "ＡＤＶファイルを読み込めません。 " + tmp_.file("fifo") + " 通常のファイルではありません"},
      {scene + q(tmp_.file("none.adv")) + " --headless --script -",
       "ＡＤＶファイルが存在しません。 " + tmp_.file("none.adv")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const TResult r = run(c.command);
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(tmp_.file("out")));
  }
}

// Outputs: a FIFO, a folder, a link and a device node stay what they were.
TEST_F(ToolRefusals, OutputsThatAreNoRegularFileAreLeftAlone) {
  std::filesystem::create_symlink(scene_, tmp_.file("link"));
  std::vector<std::string> targets = {tmp_.file("fifo"), tmp_.file("folder"), tmp_.file("link")};
  // A device node of our own (the null device's numbers) where we are allowed to make one.
  if (::mknod(tmp_.file("device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
    targets.push_back(tmp_.file("device"));
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    const auto before = std::filesystem::symlink_status(target).type();
    for (const std::string& command :
         {q(VELMOR_ADV_BIN) + " compile " + q(scene_) + " " + q(target),
          q(VELMOR_TABLES_BIN) + " compile " + q(table_) + " " + q(target),
          q(VELMOR_PACK_BIN) + " build " + q(target) + " " + q(scene_)}) {
      const TResult r = run(command);
      EXPECT_EQ(r.code, 1) << command << "\n" << r.output;
      EXPECT_NE(r.output.find("not a regular file"), std::string::npos) << r.output;
      EXPECT_EQ(std::filesystem::symlink_status(target).type(), before) << command;
    }
  }
  // A regular file or a new one is written.
  EXPECT_EQ(run(q(VELMOR_ADV_BIN) + " compile " + q(scene_) + " " + q(tmp_.file("s.adv"))).code, 0);
  EXPECT_EQ(run(q(VELMOR_ADV_BIN) + " compile " + q(scene_) + " " + q(tmp_.file("s.adv"))).code, 0);
}

TEST_F(ToolRefusals, MessagesShowHostPathsWithOneSeparator) {
  const TResult r = run(q(VELMOR_ADV_BIN) + " compile " + q(tmp_.path() + "//nothing.txt") + " " +
                        q(tmp_.file("o.adv")));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.output.find(tmp_.path() + "/nothing.txt: no such file"), std::string::npos)
      << r.output;
}

TEST(PackBuild, RefusesDuplicateNamesAndSizesBeyondItsFields) {
  std::vector<uint8_t> out;
  std::string error;
  EXPECT_FALSE(buildPack({{"a.bmp", {1}}, {"b.bmp", {2}}, {"a.bmp", {3}}}, out, error));
  EXPECT_NE(error.find("entry 2: its name is already the name of an earlier entry"),
            std::string::npos)
      << error;
  // One byte over the entry limit is refused before the pack is put together.
  TPackEntry big{"big.wav", std::vector<uint8_t>(kPackEntryLimit + size_t{1})};
  EXPECT_FALSE(buildPack({big}, out, error));
  EXPECT_NE(error.find("entry 0: " + std::to_string(kPackEntryLimit + 1) + " bytes"),
            std::string::npos)
      << error;
  EXPECT_TRUE(buildPack({{"a.bmp", {1}}, {"b.bmp", {2}}}, out, error)) << error;
}

}  // namespace
