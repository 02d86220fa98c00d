/*
 * Works out which ruins and capture grounds the hero's stage and reputation open, and turns a
 * clicked list row back into a table index. The list builders run each index through the
 * bounds-checked predicates and keep table order, so closed entries leave gaps: with only 0, 2 and
 * 5 open, row 1 stands for index 2, which listedAt looks up.
 */
#include "flow/excursion/destinations.h"

#include "screens/catalog_list.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "state/unlocks.h"
#include "text/cp932.h"

namespace {

template <class R>
bool open(const R& record, int32_t threshold, int32_t stage, int32_t reputation) {
  return reputation >= record.min_reputation && stage >= threshold;
}

}  // namespace

bool ruinOpen(int32_t ruin, int32_t stage, int32_t reputation) {
  // Tested before the cast, since a negative int32_t turned into size_t would become a huge index.
  if (ruin < 0 || ruin >= static_cast<int32_t>(kRuinStage.size())) return false;
  const size_t i = static_cast<size_t>(ruin);
  return open(ruin_table[i], kRuinStage[i], stage, reputation);
}

bool groundOpen(int32_t ground, int32_t stage, int32_t reputation) {
  if (ground < 0 || ground >= static_cast<int32_t>(kCaptureStage.size())) return false;
  const size_t i = static_cast<size_t>(ground);
  return open(capture_table[i], kCaptureStage[i], stage, reputation);
}

std::vector<int32_t> openRuins() {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < static_cast<int32_t>(kRuinStage.size()); ++i)
    if (ruinOpen(i, hero.stage, hero.reputation)) out.push_back(i);
  return out;
}

std::vector<int32_t> openGrounds() {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < static_cast<int32_t>(kCaptureStage.size()); ++i)
    if (groundOpen(i, hero.stage, hero.reputation)) out.push_back(i);
  return out;
}

std::string destinationPrompt() { return sj("さて、どこへ行こうか？"); }

int32_t listedAt(const std::vector<int32_t>& listed, int32_t item) {
  // A row past the end of the list gives -1, which callers must test before indexing a table.
  if (item < 0 || item >= static_cast<int32_t>(listed.size())) return -1;
  return listed[static_cast<size_t>(item)];
}
