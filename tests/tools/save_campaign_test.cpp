// A short save campaign in the test command and under the sanitizers: mutants of real saves
// played in the runner through a ruin's battle, construction, a shop day and a month.
// `velmor-fuzz saves` runs the long one.
#include "velmor-fuzz/save_campaign.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace {

const std::vector<std::string> kRealSaves = {VELMOR_TEST_FIXTURES "/saves/day29-careful-seed1.sav",
                                             VELMOR_TEST_FIXTURES "/saves/day49-careful-seed2.sav"};

TEST(SaveCampaign, MutatedRealSavesPlayThroughAMonthOrAreRefused) {
  TTempFolder tmp;
  TSaveCampaignOptions o;
  o.runner_bin = VELMOR_RUN_BIN;
  o.data_dir = std::string(VELMOR_GAME_DIR) + "/data";
  o.saves = kRealSaves;
  o.seed = 20;
  o.cases = 8;
  o.jobs = 4;
  o.scratch = tmp.path();
  const TSaveCampaignReport r = runSaveCampaign(o);
  for (const std::string& f : r.failures) ADD_FAILURE() << f;
  EXPECT_EQ(r.cases, o.cases);
  // Most mutants are played the whole way; some are refused at the slot screen.
  EXPECT_GT(r.played, o.cases / 2) << saveCampaignSummary(r, o.seed);
  EXPECT_GE(r.battles, r.played);
  EXPECT_GE(r.months, r.played);
}

// An unmutated save is played to a month with the information screens, a battle, construction
// and a raid on the way.
TEST(SaveCampaign, TheRealSavesThemselvesPlayEveryPart) {
  TTempFolder tmp;
  TSaveCampaignOptions o;
  o.runner_bin = VELMOR_RUN_BIN;
  o.data_dir = std::string(VELMOR_GAME_DIR) + "/data";
  o.saves = {kRealSaves[0]};
  o.cases = 1;
  o.scratch = tmp.path();
  o.identity = true;
  const TSaveCampaignReport r = runSaveCampaign(o);
  for (const std::string& f : r.failures) ADD_FAILURE() << f;
  EXPECT_EQ(r.played, 1u) << saveCampaignSummary(r, o.seed);
  EXPECT_EQ(r.information + r.battles + r.constructions + r.raids + r.months, 5u);
}

}  // namespace
