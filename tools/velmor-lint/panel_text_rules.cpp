/*
 * Loads data tables into the game's own globals and measures, record by record, the text blocks
 * that the screens' routines build from them. The holdings are set first, then each table is
 * loaded just before its loop, and a table that does not load is skipped without a report. Each
 * block that is cut becomes one issue under the table's file name and the record's index, so a
 * record's slot in the table must match its place in the file.
 */
#include "velmor-lint/panel_text_rules.h"

#include "screens/catalog_list.h"
#include "screens/catalog_panel.h"
#include "screens/menu_screen.h"
#include "screens/room_panels.h"
#include "state/game_state.h"
#include "velmor-lint/lint_tables.h"
#include "velmor-lint/text_fit_report.h"

namespace {

// The holdings and money at their widest, so the figures of the panels are.
void widestHoldings() {
  hero.money = 9999;
  stock.boxes.fill(99);
  stock.traps.fill(99);
  stock.items.fill(0);
  stock.room_builds.fill(99);
}

template <class R, size_t N>
void checkCatalog(const TLintInput& in, TTableId id, std::array<R, N>& table, int32_t kind,
                  TLintReport& report) {
  if (!loadLintTable(in, id, table)) return;
  const std::string file = std::string(tableInfo(id).stem) + ".dat";
  // Both bounds are needed: kStoreKinds limits the check to the kinds looked at here, N keeps the
  // index inside the array.
  for (size_t k = 0; k < kStoreKinds && k < N; ++k) {
    if (table[k].name.empty()) continue;
    // The panel is asked for row 0, so the list holds just this record's name and the page goes
    // back to 0.
    page_list = {table[k].name};
    hero.equipped = static_cast<int32_t>(k);  // "ロスカル装備中", the longest holding
    list_page = 0;
    // The first cut block ends the panel's check, giving at most one panel issue per record; the
    // side menu name is still measured afterwards.
    for (const TTextBlock& b : catalogPanelBlocks(catalogPanelFor(kind, 0)))
      if (!reportTextCut(report, file, k, table[k].name, "its catalog panel", b)) break;
    reportTextCut(report, file, k, table[k].name, "its name in the side menu",
                  sideLabelBlock(0, table[k].name));
  }
}

void checkRoomKinds(const TLintInput& in, TLintReport& report) {
  if (!loadLintTable(in, TTableId::RoomKind, room_kind_table)) return;
  for (size_t k = 0; k < kRoomKinds; ++k) {
    const TRoomKindData& r = room_kind_table[k];
    if (r.name.empty()) continue;
    const int32_t kind = static_cast<int32_t>(k);
    for (const TTextBlock& b : knowledgePanelBlocks(kind))
      if (!reportTextCut(report, "dmdata.dat", k, r.name, "its panel at the mentor's", b)) break;
    for (const TTextBlock& b : roomKindPanelBlocks(kind))
      if (!reportTextCut(report, "dmdata.dat", k, r.name, "its panel on the construction screen",
                         b))
        break;
    reportTextCut(report, "dmdata.dat", k, r.name, "its name in the side menu",
                  sideLabelBlock(0, r.name));
  }
}

template <class R, size_t N>
void checkDestinations(const TLintInput& in, TTableId id, std::array<R, N>& table,
                       TLintReport& report) {
  if (!loadLintTable(in, id, table)) return;
  const std::string file = std::string(tableInfo(id).stem) + ".dat";
  // Runs over the whole array, not the file's record count: slots past the last record were zeroed
  // on loading, so their empty names skip them.
  for (size_t k = 0; k < N; ++k) {
    if (table[k].name.empty()) continue;
    reportTextCut(report, file, k, table[k].name, "its name in the side menu",
                  sideLabelBlock(0, table[k].name));
    reportTextCut(report, file, k, table[k].name, "its description in the message panel",
                  messagePanelBlock(table[k].description));
  }
}

}  // namespace

void checkPanelTexts(const TLintInput& in, const TLintFacts&, TLintReport& report) {
  // Must come before the catalog checks, which change only the equipped item, the name list and
  // the page.
  widestHoldings();
  checkCatalog(in, TTableId::Box, box_table, kListBoxes, report);
  checkCatalog(in, TTableId::Trap, trap_table, kListTraps, report);
  checkCatalog(in, TTableId::Item, item_table, kListTreasures, report);
  checkRoomKinds(in, report);
  checkDestinations(in, TTableId::Ruin, ruin_table, report);
  checkDestinations(in, TTableId::Capture, capture_table, report);
}
