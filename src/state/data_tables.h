#pragma once
// The nine read-only data tables, loaded once at start-up from base_folder + "\data\...".
// The game state refers to their records by index.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "platform/data_files.h"
#include "state/table_records.h"

inline constexpr size_t kBoxCapacity = 21;
inline constexpr size_t kTrapCapacity = 21;
inline constexpr size_t kItemCapacity = 21;
inline constexpr size_t kMonsterCapacity = 31;
inline constexpr size_t kRuinCapacity = 11;
inline constexpr size_t kCaptureCapacity = 11;
inline constexpr size_t kRoomKindCapacity = 11;
inline constexpr size_t kVisitorCapacity = 41;
inline constexpr size_t kPartyCapacity = 41;

extern std::array<TBoxData, kBoxCapacity> box_table;
extern std::array<TTrapData, kTrapCapacity> trap_table;
extern std::array<TItemData, kItemCapacity> item_table;
extern std::array<TMonsterData, kMonsterCapacity> monster_table;
extern std::array<TRuinData, kRuinCapacity> ruin_table;
extern std::array<TCaptureData, kCaptureCapacity> capture_table;
extern std::array<TRoomKindData, kRoomKindCapacity> room_kind_table;
extern std::array<TVisitorData, kVisitorCapacity> visitor_table;  // the raid changes entries
extern std::array<TPartyData, kPartyCapacity> party_table;

enum class TTableId : uint8_t { Box, Trap, Item, Monster, Ruin, Capture, RoomKind, Visitor, Party };

struct TTableInfo {
  TTableId id;
  const char* stem;        // "boxdata": boxdata.dat, and its source boxdata.toml
  const char* game_path;   // relative to base_folder
  const char* source_key;  // the array of records in the table's source
  uint32_t record_size;
  uint32_t capacity;
};

// In the order start-up loads them.
inline constexpr std::array<TTableInfo, 9> kDataTables = {{
    {TTableId::Box, "boxdata", kBoxTableFile, "box", TBoxData::kSize, kBoxCapacity},
    {TTableId::Trap, "trapdata", kTrapTableFile, "trap", TTrapData::kSize, kTrapCapacity},
    {TTableId::Item, "itemdata", kItemTableFile, "item", TItemData::kSize, kItemCapacity},
    {TTableId::Monster, "monsdata", kMonsterTableFile, "monster", TMonsterData::kSize,
     kMonsterCapacity},
    {TTableId::Ruin, "ipdata", kRuinTableFile, "ruin", TRuinData::kSize, kRuinCapacity},
    {TTableId::Capture, "mpdata", kCaptureTableFile, "capture", TCaptureData::kSize,
     kCaptureCapacity},
    {TTableId::RoomKind, "dmdata", kRoomKindTableFile, "room_kind", TRoomKindData::kSize,
     kRoomKindCapacity},
    {TTableId::Visitor, "strendata", kVisitorTableFile, "visitor", TVisitorData::kSize,
     kVisitorCapacity},
    {TTableId::Party, "partydata", kPartyTableFile, "party", TPartyData::kSize, kPartyCapacity},
}};

const TTableInfo& tableInfo(TTableId id);
// nullptr when the stem names no table.
const TTableInfo* tableInfoByStem(const std::string& stem);

template <class R>
struct TTableType {
  using Record = R;
};

// Calls f(TTableType<Record>{}) with the record type of the table.
template <class F>
decltype(auto) withTableType(TTableId id, F&& f) {
  switch (id) {
    case TTableId::Box:
      return f(TTableType<TBoxData>{});
    case TTableId::Trap:
      return f(TTableType<TTrapData>{});
    case TTableId::Item:
      return f(TTableType<TItemData>{});
    case TTableId::Monster:
      return f(TTableType<TMonsterData>{});
    case TTableId::Ruin:
      return f(TTableType<TRuinData>{});
    case TTableId::Capture:
      return f(TTableType<TCaptureData>{});
    case TTableId::RoomKind:
      return f(TTableType<TRoomKindData>{});
    case TTableId::Visitor:
      return f(TTableType<TVisitorData>{});
    case TTableId::Party:
      break;
  }
  return f(TTableType<TPartyData>{});
}

// Loads one file into one table. Records beyond the table's capacity are cut off (one line on
// stderr). A missing or unreadable file, one that is no regular file or larger than
// kTableFileLimit, one shorter than the records its last index claims, or one with a value
// out of its range (state/table_ranges.h) leaves the table as it was, shows one message box
// naming the file (and the record and field of a range), and gives false.
// L < 0 leaves the table as it was and gives true. `path` is a game path ("\" separators).
template <class R, size_t N>
bool loadDataTable(std::array<R, N>& table, const std::string& path);

struct TRangeFault;
// The box text of a table value out of range: the file, the record and the field.
std::string tableFaultMessage(const std::string& host_path, const TRangeFault& fault);

// The nine loads of start-up, in order, from base + each table's game path. Stops at the
// first failure (its message box already shown) and gives false; the program should then end.
bool loadAllTables(const std::string& base);

// Every table back to its start-up value of all zero bytes.
void clearAllTables();
