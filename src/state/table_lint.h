#pragma once
// Checks of the nine data tables against everything the game's code expects of them: counts,
// references between tables, value ranges, texts that fit, and the story's treasures.
// velmor-lint and velmor-tables call these.
#include <string>
#include <vector>

#include "state/table_records.h"

// A party's walking figure is picture `picture` + 9 of "\data\pic3.dat": the four walking
// strips are entries 9..12 (eight frames of 25 x 40), so `picture` is 0..3.
inline constexpr int32_t kPartyWalkOffset = 9;
inline constexpr int32_t kPartyWalkFirst = 9;
inline constexpr int32_t kPartyWalkLast = 12;
// A party's portrait is its entry in "\data\pic_party.dat", one per party.
inline constexpr int32_t kPartyPortraits = 40;
// Entries a pack can hold (pictures of monsters, ruins and capture grounds).
inline constexpr int32_t kPackEntries = 50;

struct TTableSet {
  std::vector<TBoxData> boxes;
  std::vector<TTrapData> traps;
  std::vector<TItemData> items;
  std::vector<TMonsterData> monsters;
  std::vector<TRuinData> ruins;
  std::vector<TCaptureData> captures;
  std::vector<TRoomKindData> room_kinds;
  std::vector<TVisitorData> visitors;
  std::vector<TPartyData> parties;
};

// Reads the nine files from data_dir (a host folder) and checks them. Every error names the
// file and, where it concerns one, the record: "<dir>/partydata.dat: record 31 (name): ...".
// True when there is nothing to report.
bool lintTables(const std::string& data_dir, std::vector<std::string>& errors);

// The checks on tables in memory; file names in errors are data_dir + "/" + stem + ".dat".
bool lintTableSet(const TTableSet& tables, const std::string& data_dir,
                  std::vector<std::string>& errors);
