#pragma once
// The save campaign: mutants of real saves (velmor-autoplay --record), each played in its own
// game folder by velmor-run through the information screens, a ruin's battle, construction,
// shop days and a month. A
// failure is any sanitizer report of the runner, a message box the game should never show, a
// crash, a hang, or a play that goes nowhere. Cases run side by side, each in a process group
// of its own so that a hang can be ended.
#include <cstdint>
#include <string>
#include <vector>

struct TSaveCampaignOptions {
  std::string runner_bin;
  std::string data_dir;            // the game's data/ folder
  std::vector<std::string> saves;  // real saves to mutate, in turn
  uint64_t seed = 1;
  uint64_t cases = 100;
  int32_t jobs = 4;
  int32_t timeout_s = 120;
  std::string scratch;    // an existing folder for the cases' game folders
  bool identity = false;  // play the saves as they are, for a check of the campaign itself
};

struct TSaveCampaignReport {
  uint64_t cases = 0, played = 0, refused = 0, game_over = 0, shop_closed = 0;
  uint64_t information = 0, battles = 0, constructions = 0, raids = 0, months = 0;
  std::vector<std::string> failures;  // one line each, with the seed and case number
};

TSaveCampaignReport runSaveCampaign(const TSaveCampaignOptions& options);

// The report's summary line.
std::string saveCampaignSummary(const TSaveCampaignReport& r, uint64_t seed);
