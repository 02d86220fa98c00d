/*
 * Holds the game's data tables as global arrays and fills them from their files. loadAllTables
 * goes through the files in a fixed order, taking each path from tableInfo, and loadDataTable
 * reads, parses and range-checks a file before it writes any entry. picturesInPacks then compares
 * the loaded picture numbers with the packs, so it has to come last. The first failure shows its
 * message box and ends the chain, while the tables loaded before it stay filled.
 */
#include "state/data_tables.h"

#include <cinttypes>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/platform.h"
#include "state/pack_pictures.h"
#include "state/table_image.h"
#include "state/table_ranges.h"
#include "text/cp932.h"

std::array<TBoxData, kBoxCapacity> box_table;
std::array<TTrapData, kTrapCapacity> trap_table;
std::array<TItemData, kItemCapacity> item_table;
std::array<TMonsterData, kMonsterCapacity> monster_table;
std::array<TRuinData, kRuinCapacity> ruin_table;
std::array<TCaptureData, kCaptureCapacity> capture_table;
std::array<TRoomKindData, kRoomKindCapacity> room_kind_table;
std::array<TVisitorData, kVisitorCapacity> visitor_table;
std::array<TPartyData, kPartyCapacity> party_table;

// The checks and tools open stem + ".dat" where the game opens game_path: the same file.
static_assert([] {
  for (const TTableInfo& t : kDataTables) {
    const std::string_view name = dataFileName(t.game_path), stem = t.stem;
    // The first test also fails for a name shorter than the stem, so the second substr never
    // starts past the end. "boxdata.dat" with the stem "boxdata" leaves ".dat" and passes.
    if (name.substr(0, stem.size()) != stem || name.substr(stem.size()) != ".dat") return false;
  }
  return true;
}());

const TTableInfo& tableInfo(TTableId id) {
  for (const TTableInfo& t : kDataTables)
    if (t.id == id) return t;
  // An id without a row gets the last one, Party, so the returned reference is valid for any id.
  return kDataTables.back();
}

const TTableInfo* tableInfoByStem(const std::string& stem) {
  for (const TTableInfo& t : kDataTables)
    if (stem == t.stem) return &t;
  return nullptr;
}

std::string tableFaultMessage(const std::string& host_path, const TRangeFault& fault) {
  return sj("データファイルが壊れています。") + "\r" + sj(host_path) + "\r" + sj("レコード") +
         std::to_string(fault.record) + sj("の") + fault.field + sj("が範囲外です：") +
         std::to_string(fault.value);
}

// Works on local data: the bytes become records in a vector, and the array is written only after
// the last check, so every early return leaves it untouched. N is both the array's size and the
// record limit handed to the parser.
template <class R, size_t N>
bool loadDataTable(std::array<R, N>& table, const std::string& path) {
  const std::string host = hostPath(path);
  std::vector<uint8_t> bytes;
  const TFileRead read = readFileBounded(host, kTableFileLimit, bytes);
  if (read == TFileRead::TooLarge) {
    std::fprintf(stderr, "velmor: the data table %s is %s\n", host.c_str(),
                 fileReadText(read, kTableFileLimit).c_str());
    showMessage(sj("データファイルが壊れています。") + "\r" + sj(host));
    return false;
  }
  if (read != TFileRead::Ok) {
    std::fprintf(stderr, "velmor: cannot read the data table %s: %s\n", host.c_str(),
                 fileReadText(read).c_str());
    showMessage(sj("データファイルを読み込めませんでした。") + "\r" + sj(host));
    return false;
  }
  std::vector<R> records;
  TTableImageInfo info;
  if (parseTableImage(bytes, N, records, info) != TTableParse::Ok) {
    std::fprintf(stderr,
                 "velmor: %s is %zu bytes, shorter than its header and the %" PRIu64
                 " records it claims\n",
                 host.c_str(), bytes.size(), info.records_claimed);
    showMessage(sj("データファイルが壊れています。") + "\r" + sj(host));
    return false;
  }
  // Only a warning: the load goes on with the records that fit. For a table of 21 entries and a
  // last index of 24, the line names records 21..24.
  if (info.records_dropped > 0) {
    std::fprintf(stderr,
                 "velmor: %s: last index %d is beyond the table's %zu entries; records %zu..%d "
                 "were not loaded\n",
                 host.c_str(), info.last_index, N, N, info.last_index);
  }
  if (const std::optional<TRangeFault> fault = firstRangeFault(std::span<const R>(records))) {
    std::fprintf(stderr, "velmor: %s: %s\n", host.c_str(), rangeFaultText(*fault).c_str());
    showMessage(tableFaultMessage(host, *fault));
    return false;
  }
  // Entries past the file's last record keep what they held. The loop does not test i against N;
  // it relies on the parser returning at most N records.
  for (size_t i = 0; i < records.size(); ++i) table[i] = std::move(records[i]);
  return true;
}

// The template's body is in this source file, so callers elsewhere link against these
// instantiations. A table with a new record type or capacity needs its own line here.
template bool loadDataTable(std::array<TBoxData, kBoxCapacity>&, const std::string&);
template bool loadDataTable(std::array<TTrapData, kTrapCapacity>&, const std::string&);
template bool loadDataTable(std::array<TItemData, kItemCapacity>&, const std::string&);
template bool loadDataTable(std::array<TMonsterData, kMonsterCapacity>&, const std::string&);
template bool loadDataTable(std::array<TRuinData, kRuinCapacity>&, const std::string&);
template bool loadDataTable(std::array<TCaptureData, kCaptureCapacity>&, const std::string&);
template bool loadDataTable(std::array<TRoomKindData, kRoomKindCapacity>&, const std::string&);
template bool loadDataTable(std::array<TVisitorData, kVisitorCapacity>&, const std::string&);
template bool loadDataTable(std::array<TPartyData, kPartyCapacity>&, const std::string&);

namespace {

// A picture the packs do not have would reach the pack's internal box on every drawing.
bool picturesInPacks(const std::string& base) {
  // This reads the global arrays, not the files, so the result means something only after the
  // loads have run.
  const std::optional<TTablePictureFault> f = tablePictureFault(base);
  if (!f) return true;
  const std::string host = hostPath(base + tableInfo(f->table).game_path);
  std::fprintf(stderr, "velmor: %s: %s (the pack's pictures)\n", host.c_str(),
               rangeFaultText(f->fault).c_str());
  showMessage(tableFaultMessage(host, f->fault));
  return false;
}

}  // namespace

bool loadAllTables(const std::string& base) {
  auto path = [&](TTableId id) { return base + tableInfo(id).game_path; };
  return loadDataTable(box_table, path(TTableId::Box)) &&
         loadDataTable(trap_table, path(TTableId::Trap)) &&
         loadDataTable(item_table, path(TTableId::Item)) &&
         loadDataTable(monster_table, path(TTableId::Monster)) &&
         loadDataTable(ruin_table, path(TTableId::Ruin)) &&
         loadDataTable(capture_table, path(TTableId::Capture)) &&
         loadDataTable(room_kind_table, path(TTableId::RoomKind)) &&
         loadDataTable(visitor_table, path(TTableId::Visitor)) &&
         loadDataTable(party_table, path(TTableId::Party)) && picturesInPacks(base);
}

// A load replaces only the entries its file holds, so clearing first keeps leftovers of a longer
// earlier file from surviving a reload.
void clearAllTables() {
  box_table.fill({});
  trap_table.fill({});
  item_table.fill({});
  monster_table.fill({});
  ruin_table.fill({});
  capture_table.fill({});
  room_kind_table.fill({});
  visitor_table.fill({});
  party_table.fill({});
}
