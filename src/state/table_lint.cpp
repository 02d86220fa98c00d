/*
 * Checks the nine data tables and adds one line of text to the caller's list for each error found.
 * lintTables reads the files through readTable and stops there if one of them gave no usable
 * records; otherwise it passes the set to lintTableSet, which can also be called directly on
 * tables in memory. Each lint function walks one table, and those for ruins, captures and parties
 * also look into other tables, so the whole set must be filled first. Errors go through a TReport,
 * whose count decides the result. A bad value is reported and the walk goes on.
 */
#include "state/table_lint.h"

#include <algorithm>
#include <set>

#include "platform/files.h"
#include "state/data_tables.h"
#include "state/state_records.h"
#include "state/table_image.h"
#include "state/unlocks.h"
#include "text/cp932.h"

namespace {

// Counts its own errors apart from the list, so a caller may pass a list that already holds
// entries. It keeps references to the folder name and the list, so both must outlive it.
class TReport {
 public:
  TReport(const std::string& dir, std::vector<std::string>& errors) : dir_(dir), errors_(errors) {}

  // Serves both as the prefix of each error and as the path that readTable opens, so the two
  // cannot differ.
  std::string file(TTableId id) const { return dir_ + "/" + tableInfo(id).stem + ".dat"; }

  // Every error ends here, which keeps count_ in step with the lines added.
  void table(TTableId id, const std::string& text) {
    errors_.push_back(file(id) + ": " + text);
    ++count_;
  }
  template <class R>
  void record(TTableId id, size_t index, const R& r, const std::string& text) {
    // The name is added only when it converts to UTF-8 exactly. A record with an empty or broken
    // name is still identified by its index, as in "record 3: name is empty".
    std::string label = "record " + std::to_string(index);
    std::string utf8;
    if (!r.name.empty() && toUtf8Exact(r.name, utf8)) label += " (" + utf8 + ")";
    table(id, label + ": " + text);
  }
  size_t count() const { return count_; }

 private:
  const std::string& dir_;
  std::vector<std::string>& errors_;
  size_t count_ = 0;
};

// Bounds are 64-bit so that int32_t limits and values taken from table sizes can be passed without
// narrowing.
std::string range(int64_t lo, int64_t hi) { return std::to_string(lo) + ".." + std::to_string(hi); }

// name and description: valid CP932 that leaves room for the terminating zero.
template <class R>
void checkTexts(TReport& report, TTableId id, size_t i, const R& r) {
  auto one = [&](const char* field, const std::string& text, size_t width) {
    std::string utf8;
    // A text read from a file without a zero byte has the full field width. For a 31-byte name, 30
    // bytes pass and 31 are reported. The encoding check below runs as well, so one text can give
    // two errors.
    if (text.size() > width - 1)
      report.record(id, i, r, std::string(field) + " fills its field with no terminating zero");
    if (!toUtf8Exact(text, utf8))
      report.record(id, i, r, std::string(field) + " is not valid CP932 text");
  };
  if (r.name.empty()) report.record(id, i, r, "name is empty");
  one("name", r.name, 31);
  // Decided at compile time, because TVisitorData has a name but no description member.
  if constexpr (requires { r.description; }) one("description", r.description, 101);
}

// Reports a shortage only. The callers still check the records that are there, so a table of 18
// boxes gives the count error and the errors of those 18.
void checkCount(TReport& report, TTableId id, size_t have, size_t need, const char* what) {
  if (have < need)
    report.table(
        id, std::to_string(have) + " records; the game uses " + std::to_string(need) + " " + what);
}

// Both ends belong to the range. With INT32_MAX as hi, only the lower bound can fail for an
// int32_t field. If lo is above hi, as when the range comes from an empty table, every value is
// reported.
void checkOutside(TReport& report, TTableId id, size_t i, const auto& r, const char* field,
                  int64_t v, int64_t lo, int64_t hi) {
  if (v < lo || v > hi)
    report.record(id, i, r,
                  std::string(field) + " " + std::to_string(v) + " is outside " + range(lo, hi));
}

// The trader offers kinds 0..last_* of each band; the count checks below ask every table for
// kStoreKinds records, so each kind the trader offers is one they check.
static_assert([] {
  // The last_* values are themselves offered, so the largest that passes is 19 when a table has 20
  // kinds. Raising one beyond that stops the build until the count checks are raised too.
  for (const TCatalogBand& b : kCatalogBands)
    if (b.last_box >= static_cast<int32_t>(kStoreKinds) ||
        b.last_trap >= static_cast<int32_t>(kStoreKinds) ||
        b.last_item >= static_cast<int32_t>(kStoreKinds))
      return false;
  return true;
}());

void lintBoxes(const TTableSet& t, TReport& report) {
  const TTableId id = TTableId::Box;
  checkCount(report, id, t.boxes.size(), kStoreKinds, "box kinds");
  for (size_t i = 0; i < t.boxes.size(); ++i) {
    const TBoxData& b = t.boxes[i];
    checkTexts(report, id, i, b);
    checkOutside(report, id, i, b, "find_rate", b.find_rate, 0, 100);
    // With the value for "no trap", the trap fields have no meaning and are left unchecked. The
    // test must come first, since 255 would fail the range below.
    if (b.trap_rate != kBoxHasNoTrap) {
      // The byte is judged as a signed number: 100 passes, 101 is reported as 101, and 200 is
      // reported as -56.
      checkOutside(report, id, i, b, "trap_rate", static_cast<int8_t>(b.trap_rate), 0, 100);
      checkOutside(report, id, i, b, "trap_damage", b.trap_damage, 0, INT32_MAX);
    }
    checkOutside(report, id, i, b, "price", b.price, 0, INT32_MAX);
  }
}

void lintTraps(const TTableSet& t, TReport& report) {
  const TTableId id = TTableId::Trap;
  checkCount(report, id, t.traps.size(), kStoreKinds, "trap kinds");
  for (size_t i = 0; i < t.traps.size(); ++i) {
    const TTrapData& r = t.traps[i];
    checkTexts(report, id, i, r);
    // uses is an unsigned byte, so the only value that can fail here is 0.
    checkOutside(report, id, i, r, "uses", r.uses, 1, 255);
    checkOutside(report, id, i, r, "rate", r.rate, 0, 100);
    checkOutside(report, id, i, r, "damage", r.damage, 0, INT32_MAX);
    checkOutside(report, id, i, r, "price", r.price, 0, INT32_MAX);
  }
}

void lintItems(const TTableSet& t, TReport& report) {
  const TTableId id = TTableId::Item;
  checkCount(report, id, t.items.size(), kStoreKinds, "treasures");
  for (size_t i = 0; i < t.items.size(); ++i) {
    checkTexts(report, id, i, t.items[i]);
    checkOutside(report, id, i, t.items[i], "price", t.items[i].price, 0, INT32_MAX);
  }
  // Ruin 9's refusal names the light stone.
  if (t.items.size() > kLightStone && t.items[kLightStone].name != sj("ヒカリのイシ"))
    report.record(id, kLightStone, t.items[kLightStone],
                  "the light stone must be named ヒカリのイシ");
}

void lintMonsters(const TTableSet& t, TReport& report) {
  const TTableId id = TTableId::Monster;
  // A minimum rather than a full count. The ruin, capture and party checks measure their
  // references against the real table sizes instead.
  checkCount(report, id, t.monsters.size(), 2, "at least (the hero's first two)");
  for (size_t i = 0; i < t.monsters.size(); ++i) {
    const TMonsterData& m = t.monsters[i];
    checkTexts(report, id, i, m);
    checkOutside(report, id, i, m, "picture", m.picture, 0, kPackEntries - 1);
    checkOutside(report, id, i, m, "hp_max", m.hp_max, 1, INT32_MAX);
    // The upper bound is the record's own hp_max. If hp_max is 0, the range becomes 1..0 and hp is
    // reported too, so one wrong maximum can give two errors.
    checkOutside(report, id, i, m, "hp", m.hp, 1, m.hp_max);
    checkOutside(report, id, i, m, "sp_max", m.sp_max, 0, INT32_MAX);
    // Unlike HP, a maximum of 0 is allowed here, and sp must then be 0.
    checkOutside(report, id, i, m, "sp", m.sp, 0, m.sp_max);
    checkOutside(report, id, i, m, "size", m.size, 1, INT32_MAX);
    checkOutside(report, id, i, m, "level", m.level, 1, 99);
    checkOutside(report, id, i, m, "feed", m.feed, 0, INT32_MAX);
    checkOutside(report, id, i, m, "friendship", m.friendship, 0, 1000);
    checkOutside(report, id, i, m, "behaviour", m.behaviour, 0, 5);
    checkOutside(report, id, i, m, "order", m.order, 0, 4);
  }
}

void lintRuins(const TTableSet& t, TReport& report) {
  const TTableId id = TTableId::Ruin;
  checkCount(report, id, t.ruins.size(), kRuinStage.size(), "ruins");
  // Becomes -1 when there are no monsters, so that each guardian is reported instead of being
  // compared with a wrapped unsigned size.
  const int64_t last_monster = static_cast<int64_t>(t.monsters.size()) - 1;
  // A treasure must exist in the item table and also fit the store's 20 slots. With 25 items the
  // last index allowed is 19, with 12 items it is 11.
  const int64_t last_item =
      std::min<int64_t>(static_cast<int64_t>(t.items.size()), kStoreKinds) - 1;
  for (size_t i = 0; i < t.ruins.size(); ++i) {
    const TRuinData& r = t.ruins[i];
    checkTexts(report, id, i, r);
    checkOutside(report, id, i, r, "guardian", r.guardian, 0, last_monster);
    checkOutside(report, id, i, r, "treasure", r.treasure, 0, last_item);
    checkOutside(report, id, i, r, "picture", r.picture, 0, kPackEntries - 1);
  }
  // The story needs its two treasures in ruins that open in time.
  auto foundBy = [&](int32_t treasure, int32_t stage) {
    // A ruin's index also selects its opening stage, so the loop ends at the shorter of the two
    // lists. One matching ruin that opens at or before the given stage is enough.
    for (size_t i = 0; i < t.ruins.size() && i < kRuinStage.size(); ++i)
      if (t.ruins[i].treasure == treasure && kRuinStage[i] <= stage) return true;
    return false;
  };
  // Reported for the table as a whole, since no single record is at fault. The text spells out the
  // stage and treasure numbers and has to change together with the arguments.
  if (!foundBy(kStoryTreasure, 6))
    report.table(id, "no ruin open by stage 6 gives treasure 13, which stage 6 asks to be placed");
  if (!foundBy(kLightStone, 13))
    report.table(id,
                 "no ruin open by stage 13 gives treasure 18, which stage 13 asks to be placed");
}

void lintCaptures(const TTableSet& t, TReport& report) {
  const TTableId id = TTableId::Capture;
  checkCount(report, id, t.captures.size(), kCaptureStage.size(), "capture grounds");
  const int64_t last_monster = static_cast<int64_t>(t.monsters.size()) - 1;
  for (size_t i = 0; i < t.captures.size(); ++i) {
    const TCaptureData& c = t.captures[i];
    checkTexts(report, id, i, c);
    checkOutside(report, id, i, c, "first_kind", c.first_kind, 0, last_monster);
    // The lower bound is the record's own first_kind, so a ground with one kind has both equal.
    // First 5 and last 3 is reported as outside a range that starts at 5.
    checkOutside(report, id, i, c, "last_kind", c.last_kind, c.first_kind, last_monster);
    checkOutside(report, id, i, c, "picture", c.picture, 0, kPackEntries - 1);
  }
}

// Each kind is compared only with earlier ones, so a pair of equal size is reported once, at the
// later index. Three kinds of one size give 1 + 2 = 3 errors.
void lintRoomKinds(const TTableSet& t, TReport& report) {
  const TTableId id = TTableId::RoomKind;
  checkCount(report, id, t.room_kinds.size(), kRoomKinds, "room kinds");
  for (size_t i = 0; i < t.room_kinds.size(); ++i) {
    const TRoomKindData& k = t.room_kinds[i];
    checkTexts(report, id, i, k);
    // A room lies within columns and rows 1..18 and has at least one inner cell.
    checkOutside(report, id, i, k, "width", k.width, 3, 18);
    // 3 is two walls and one inner cell; 18 is the grid side of 20 less a border cell at each end.
    checkOutside(report, id, i, k, "height", k.height, 3, 18);
    checkOutside(report, id, i, k, "builds", k.builds, 1, INT32_MAX);
    checkOutside(report, id, i, k, "build_price", k.build_price, 0, INT32_MAX);
    checkOutside(report, id, i, k, "learn_price", k.learn_price, 0, INT32_MAX);
    // A removed room gives its build back to the first kind of its size.
    for (size_t j = 0; j < i; ++j)
      if (t.room_kinds[j].width == k.width && t.room_kinds[j].height == k.height)
        report.record(id, i, k, "has the size of room kind " + std::to_string(j));
  }
}

// No count is asked of this table. Its records are reached through party members, and lintParties
// checks each member number against the table's size.
void lintVisitors(const TTableSet& t, TReport& report) {
  const TTableId id = TTableId::Visitor;
  for (size_t i = 0; i < t.visitors.size(); ++i) {
    const TVisitorData& v = t.visitors[i];
    checkTexts(report, id, i, v);
    checkOutside(report, id, i, v, "kind", v.kind, 0, 3);
    // The raid divides by both maxima when a party weighs going on.
    checkOutside(report, id, i, v, "hp_max", v.hp_max, 1, INT32_MAX);
    checkOutside(report, id, i, v, "sp_max", v.sp_max, 1, INT32_MAX);
    // Every raid starts from the state the raid leaves behind.
    if (v.hp != v.hp_max || v.sp != v.sp_max)
      report.record(id, i, v, "must start with hp = hp_max and sp = sp_max");
    // One error covers all six fields, however many of them are set.
    if (v.points != 0 || v.hp_bonus != 0 || v.sp_bonus != 0 || v.attack_bonus != 0 ||
        v.defence_bonus != 0 || v.speed_bonus != 0)
      report.record(id, i, v, "must start with no points and no bonuses");
  }
}

void lintParties(const TTableSet& t, TReport& report) {
  const TTableId id = TTableId::Party;
  checkCount(report, id, t.parties.size(), 40, "parties");
  // Indexed by visitor kind, so the order must follow TVisitorKind. The index used below is the
  // kind the party should have, not the byte from the table, so a bad kind cannot run past the
  // end.
  static constexpr const char* kKindWords[] = {"monster", "thief", "adventurer", "guest"};
  for (size_t i = 0; i < t.parties.size(); ++i) {
    const TPartyData& p = t.parties[i];
    checkTexts(report, id, i, p);
    // An index is what callers have in hand, so a record moved without changing its id is caught
    // here.
    if (p.id != static_cast<int32_t>(i))
      report.record(id, i, p, "id " + std::to_string(p.id) + " differs from its index");
    checkOutside(report, id, i, p, "temper", p.temper, 0, 5);
    // The bounds are 9 - 9 = 0 and 12 - 9 = 3, the four walking strips.
    checkOutside(report, id, i, p, "picture", p.picture, kPartyWalkFirst - kPartyWalkOffset,
                 kPartyWalkLast - kPartyWalkOffset);
    checkOutside(report, id, i, p, "portrait", p.portrait, 0, kPartyPortraits - 1);
    if (std::any_of(p.taken.begin(), p.taken.end(), [](int32_t s) { return s != -1; }))
      report.record(id, i, p, "taken slots must all be -1");
    // Only slot 0 must be filled; the other two slots may be -1.
    if (p.members[0] == -1) report.record(id, i, p, "has no leader in members slot 0");
    // Parties 0..9 thieves, 10..19 monsters, 20..29 adventurers, 30.. guests.
    static constexpr uint8_t kKindOfTens[] = {kVisitorThief, kVisitorMonster, kVisitorAdventurer,
                                              kVisitorGuest};
    // Tens of the index pick the kind: party 25 gives 2, adventurers. From 40 on the quotient is
    // held at 3, so extra parties count as guests and the array is not overrun.
    const uint8_t kind = kKindOfTens[std::min<size_t>(i / 10, 3)];
    // Made anew for each party, so a visitor may belong to several parties but not twice to one.
    std::set<int32_t> seen;
    for (int32_t m : p.members) {
      if (m == -1) continue;
      if (m < 0 || m >= static_cast<int32_t>(t.visitors.size())) {
        report.record(id, i, p, "member " + std::to_string(m) + " is no visitor");
        // Must skip the rest, because the kind check below uses the number as an index into the
        // visitors.
        continue;
      }
      if (!seen.insert(m).second)
        report.record(id, i, p, "member " + std::to_string(m) + " is listed twice");
      if (t.visitors[static_cast<size_t>(m)].kind != kind)
        report.record(id, i, p,
                      "member " + std::to_string(m) + " is not a " + kKindWords[kind] +
                          " visitor, as a party of this index must be");
    }
  }
}

// Gives false only when the file yields no usable records. Extra records or trailing bytes are
// reported but still give true, so the content checks can run on what was loaded.
template <class R>
bool readTable(TTableId id, std::vector<R>& out, TReport& report) {
  const TTableInfo& info = tableInfo(id);
  const std::string path = report.file(id);
  std::vector<uint8_t> bytes;
  if (const TFileRead read = readFileBounded(path, kTableFileLimit, bytes); read != TFileRead::Ok) {
    report.table(id, read == TFileRead::TooLarge ? "is " + fileReadText(read, kTableFileLimit)
                                                 : "cannot be read: " + fileReadText(read));
    return false;
  }
  TTableImageInfo image;
  switch (parseTableImage(bytes, info.capacity, out, image)) {
    case TTableParse::Ok:
      break;
    case TTableParse::NoHeader:
      report.table(id, "shorter than the 4-byte last index");
      return false;
    case TTableParse::RecordsMissing:
      report.table(id, std::to_string(bytes.size()) + " bytes, too short for the " +
                           std::to_string(image.records_claimed) +
                           " records its last index claims");
      return false;
  }
  // The records up to the capacity were loaded. For a capacity of 20, a last index of 24 claims 25
  // records, and 5 of them are dropped.
  if (image.records_dropped > 0)
    report.table(id, "last index " + std::to_string(image.last_index) + " is beyond the table's " +
                         std::to_string(info.capacity) + " entries");
  if (image.trailing_bytes > 0)
    report.table(id, std::to_string(image.trailing_bytes) + " bytes after the last record");
  return true;
}

}  // namespace

bool lintTableSet(const TTableSet& tables, const std::string& data_dir,
                  std::vector<std::string>& errors) {
  // Starts its own count at zero, so errors already in the list do not affect the result. All nine
  // checks run whatever the earlier ones found.
  TReport report(data_dir, errors);
  lintBoxes(tables, report);
  lintTraps(tables, report);
  lintItems(tables, report);
  lintMonsters(tables, report);
  lintRuins(tables, report);
  lintCaptures(tables, report);
  lintRoomKinds(tables, report);
  lintVisitors(tables, report);
  lintParties(tables, report);
  return report.count() == 0;
}

bool lintTables(const std::string& data_dir, std::vector<std::string>& errors) {
  TReport report(data_dir, errors);
  TTableSet t;
  bool read = true;
  // &= evaluates its right side even when read is already false, so every file is tried and one
  // run names all the unreadable ones.
  read &= readTable(TTableId::Box, t.boxes, report);
  read &= readTable(TTableId::Trap, t.traps, report);
  read &= readTable(TTableId::Item, t.items, report);
  read &= readTable(TTableId::Monster, t.monsters, report);
  read &= readTable(TTableId::Ruin, t.ruins, report);
  read &= readTable(TTableId::Capture, t.captures, report);
  read &= readTable(TTableId::RoomKind, t.room_kinds, report);
  read &= readTable(TTableId::Visitor, t.visitors, report);
  read &= readTable(TTableId::Party, t.parties, report);
  // Cross-table checks on a table that could not be read would only repeat that error.
  if (!read) return false;
  // lintTableSet counts with a TReport of its own and knows nothing of the errors from reading,
  // such as trailing bytes, so both results are needed. It stands first so that its errors are
  // listed even when reading already found some.
  return lintTableSet(t, data_dir, errors) && report.count() == 0;
}
