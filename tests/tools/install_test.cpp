// `cmake --install` into a fresh prefix gives a desktop program: the game, its tools, its data,
// a desktop entry, icons and the licence. The installed runner, started away from any data
// folder, plays the town's script on the installed data and saves into the player's folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "temp_folder.h"

#if defined(VELMOR_BUILD_DIR) && defined(VELMOR_CMAKE)

namespace fs = std::filesystem;

namespace {

int shell(const std::string& command, std::string& output) {
  output.clear();
  FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (p == nullptr) return -1;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
  const int status = ::pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string textOf(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// Width and height from a PNG's header; 0 x 0 when it is none.
std::pair<uint32_t, uint32_t> pngSize(const fs::path& file) {
  std::vector<uint8_t> b;
  if (!readWholeFile(file.string(), b) || b.size() < 24 || b[1] != 'P' || b[2] != 'N') return {};
  const auto be32 = [&](size_t at) {
    return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
           static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
  };
  return {be32(16), be32(20)};
}

TEST(Install, APrefixHoldsADesktopProgramThatPlaysAndSavesInTheUserFolder) {
  const TTempFolder temp;
  ASSERT_FALSE(temp.path().empty());
  const fs::path prefix = temp.file("prefix");
  std::string out;
  ASSERT_EQ(shell("'" VELMOR_CMAKE "' --install '" VELMOR_BUILD_DIR "' --prefix '" +
                      prefix.string() + "'",
                  out),
            0)
      << out;

  for (const char* program : {"velmor", "velmor-run", "velmor-scene", "velmor-pack", "velmor-adv",
                              "velmor-tables", "velmor-lint"})
    EXPECT_TRUE(fs::exists(prefix / "bin" / program)) << program;
  for (const char* data : {"base.adv", "boxdata.dat", "pic3.dat", "sound1.dat"})
    EXPECT_TRUE(fs::exists(prefix / "share/velmor/data" / data)) << data;
  EXPECT_TRUE(fs::exists(prefix / "share/doc/velmor/LICENSE"));

  const std::string entry = textOf(prefix / "share/applications/velmor.desktop");
  EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u) << entry;
  for (const char* line : {"\nType=Application\n", "\nExec=velmor\n", "\nIcon=velmor\n",
                           "\nName[ja]=ヴェルモア\n", "\nStartupWMClass=TForm1\n"})
    EXPECT_NE(entry.find(line), std::string::npos) << line;
  for (uint32_t size : {16u, 24u, 32u, 48u, 64u, 128u, 256u}) {
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    EXPECT_EQ(pngSize(prefix / "share/icons/hicolor" / dim / "apps/velmor.png"),
              std::make_pair(size, size))
        << dim;
  }
  EXPECT_NE(textOf(prefix / "share/icons/hicolor/scalable/apps/velmor.svg").find("<svg"),
            std::string::npos);

  // Started from a folder of no game, as a desktop entry starts it.
  const fs::path somewhere = temp.file("somewhere"), xdg = temp.file("xdg");
  fs::create_directories(somewhere);
  const std::string script =
      std::string(VELMOR_TEST_FIXTURES) + "/../../flow/scripts/" + "new_game_to_save.txt";
  ASSERT_EQ(shell("cd '" + somewhere.string() + "' && XDG_DATA_HOME='" + xdg.string() + "' '" +
                      (prefix / "bin/velmor-run").string() + "' --script '" + script + "'",
                  out),
            0)
      << out;
  EXPECT_TRUE(fs::exists(somewhere / "title.png")) << "the script's files go where it started";
  EXPECT_EQ(fs::file_size(xdg / "velmor/save0.dat"), 6016u);
  EXPECT_FALSE(fs::exists(prefix / "share/velmor/save0.dat"));
  EXPECT_FALSE(fs::exists(somewhere / "save0.dat"));
}

}  // namespace

#endif
