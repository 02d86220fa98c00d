/*
 * Replaces the default picture sets in the facts with what the data tables hold, one table and one
 * set at a time. Goods are numbered by their position in the table, while monsters, ruins, capture
 * grounds and parties give the numbers stored in their records. One flag is shared by all the
 * reads, so a single readable table is enough to record the data folder as the source.
 */
#include "velmor-lint/table_facts.h"

#include "velmor-lint/lint_tables.h"

namespace {

template <class R, class F>
void collect(const TLintInput& in, TTableId id, std::set<int>& out, bool& used, F pick) {
  std::vector<R> records;
  // Returns before the clear, so an unreadable table keeps its default set; one that reads with no
  // records leaves the set empty.
  if (!readLintTable(in, id, records)) return;
  out.clear();
  for (const R& r : records) pick(r, out);
  used = true;
}

}  // namespace

void gatherTableFacts(const TLintInput& in, TLintFacts& facts, TLintReport&) {
  bool used = false;
  // The set's size before the insert is the next free index, so three records give 0, 1, 2. This
  // relies on the set having been cleared first.
  auto index = [](std::set<int>& out) { out.insert(static_cast<int>(out.size())); };
  collect<TBoxData>(in, TTableId::Box, facts.box_pictures, used,
                    [&](const TBoxData&, std::set<int>& s) { index(s); });
  collect<TTrapData>(in, TTableId::Trap, facts.trap_pictures, used,
                     [&](const TTrapData&, std::set<int>& s) { index(s); });
  collect<TItemData>(in, TTableId::Item, facts.treasure_pictures, used,
                     [&](const TItemData&, std::set<int>& s) { index(s); });
  collect<TMonsterData>(in, TTableId::Monster, facts.monster_pictures, used,
                        [](const TMonsterData& r, std::set<int>& s) { s.insert(r.picture); });
  collect<TRuinData>(in, TTableId::Ruin, facts.ruin_pictures, used,
                     [](const TRuinData& r, std::set<int>& s) { s.insert(r.picture); });
  collect<TCaptureData>(in, TTableId::Capture, facts.capture_pictures, used,
                        [](const TCaptureData& r, std::set<int>& s) { s.insert(r.picture); });
  collect<TPartyData>(in, TTableId::Party, facts.party_portraits, used,
                      [](const TPartyData& r, std::set<int>& s) { s.insert(r.portrait); });
  collect<TPartyData>(in, TTableId::Party, facts.party_walk_pictures, used,
                      [](const TPartyData& r, std::set<int>& s) { s.insert(r.picture); });
  if (used) facts.tables_from = in.data_dir;
}
