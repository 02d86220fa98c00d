// The options screen over a menu, the load screen and a scene's page: it opens on its key,
// changes and saves a setting, and closing it leaves the screen under it as it was, pixel for
// pixel, still waiting for the same answer.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "flow/runner_fixture.h"

namespace {

using OptionsOverlayTest = RunFolderTest;

TEST_F(OptionsOverlayTest, OpensOverEveryWaitAndPutsItBackAsItWas) {
  std::filesystem::create_directories(dir / "config");
  setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  std::string out;
  const int code = runScript("options_overlay.txt", &out);
  unsetenv("XDG_CONFIG_HOME");
  ASSERT_EQ(code, 0) << out;

  EXPECT_NE(text("title_options.json").find("閉じる"), std::string::npos);
  EXPECT_NE(text("config/velmor/settings.toml").find("music_volume = 90\n"), std::string::npos)
      << text("config/velmor/settings.toml");
  for (const char* where : {"title", "load", "scene"}) {
    SCOPED_TRACE(where);
    const std::string before = text(std::string(where) + "_before.png");
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(text(std::string(where) + "_after.png"), before);
  }
  EXPECT_NE(text("title_options.png"), text("title_before.png"));
  // Still the same waits: the title's menu, and the prologue's page.
  EXPECT_NE(text("title_after.json").find("\"kind\":\"menu\""), std::string::npos);
  EXPECT_NE(text("scene_after.json").find("\"kind\":\"scene_click\""), std::string::npos);
}

}  // namespace
