// A small seeded campaign over every loader, in the test command and under the sanitizers;
// velmor-fuzz runs the long one.
#include "velmor-fuzz/fuzz_loaders.h"

#include <gtest/gtest.h>

#include "platform/backends/headless/headless_platform.h"
#include "platform/platform.h"
#include "scene/adv_vars.h"
#include "temp_folder.h"
#include "text/cp932.h"
#include "velmor-fuzz/fuzz_scene_runs.h"

namespace {

TEST(FuzzLoaders, ABoundedSeededCampaignFindsNothing) {
  for (uint64_t seed : {20240611u, 7u}) {
    TTempFolder tmp;
    ::testing::internal::CaptureStderr();
    const TFuzzReport r = fuzzLoaders(seed, 300, tmp.path());
    ::testing::internal::GetCapturedStderr();
    for (const std::string& f : r.failures) ADD_FAILURE() << f;
    EXPECT_GT(r.accepted, 0u);
    EXPECT_GT(r.cases, r.accepted);
  }
}

// The scene the campaign damages plays to its end when whole: its clicks reach every wait.
TEST(FuzzScenePlays, TheWholeSceneRunsToItsEnd) {
  if (!platformInstalled()) installPlatform(std::make_unique<THeadlessPlatform>());
  TTempFolder tmp;
  TScenePlayer player(tmp.path());
  EXPECT_EQ(player.play(TScenePlayer::goodScene(), sj("場面")), "");
  EXPECT_EQ(player.lastBoxes(), std::vector<std::string>{});
  EXPECT_EQ(scene_vars.num[1], 4);  // set on its first line
  EXPECT_EQ(scene_vars.num[3], 7);  // set on its last
  EXPECT_EQ(player.play(TScenePlayer::goodScene(), sj("無い場面")), "");
  installPlatform(nullptr);
}

}  // namespace
