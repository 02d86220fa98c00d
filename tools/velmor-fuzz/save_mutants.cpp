/*
 * Makes one to three changes in a copy of a save without changing its length. The places of the
 * numeric fields are gathered once, by walking the four save records with a visitor that notes
 * offsets and widths instead of values. mutateSave then chooses between a random byte, a grid cell
 * and a field, and takes every choice from the given input stream.
 */
#include "velmor-fuzz/save_mutants.h"

#include <iterator>

#include "state/save_file.h"
#include "state/value_limits.h"

namespace {

// The save's fields by where they lie in the file: offset and width (1 or 4).
struct TFieldSpot {
  uint32_t offset;
  uint32_t width;
};

// One overload for each scalar type gives the width. Adding base turns an offset within a record
// into one from the start of the file, as setField needs it.
struct TFieldSpots : TScalarVisitor {
  std::vector<TFieldSpot> spots;
  void scalar(const char*, uint32_t offset, int32_t&) { spots.push_back({base + offset, 4}); }
  void scalar(const char*, uint32_t offset, uint8_t&) { spots.push_back({base + offset, 1}); }
  void scalar(const char*, uint32_t offset, int8_t&) { spots.push_back({base + offset, 1}); }
};

// Empty records are enough, because only their layout is read. The list is built on the first call
// and shared by later ones.
const std::vector<TFieldSpot>& saveFieldSpots() {
  static const std::vector<TFieldSpot> spots = [] {
    TSaveRecords r;
    TFieldSpots v;
    visitRecord(v, "hero", kSaveHeroOffset, r.hero);
    visitRecord(v, "stock", kSaveStockOffset, r.stock);
    visitRecord(v, "dungeon", kSaveDungeonOffset, r.dungeon);
    visitRecord(v, "hut", kSaveHutOffset, r.hut);
    return v.spots;
  }();
  return spots;
}

// Besides the ends of 32 bits, the entries built from the two limits lie exactly one past them on
// either side.
constexpr int32_t kEdgeNumbers[] = {INT32_MIN,
                                    INT32_MIN + 1,
                                    -kAmountLimit - 1,
                                    -kFigureLimit - 1,
                                    -41,
                                    -40,
                                    -6,
                                    -5,
                                    -2,
                                    -1,
                                    0,
                                    1,
                                    4,
                                    19,
                                    20,
                                    30,
                                    31,
                                    40,
                                    49,
                                    50,
                                    99,
                                    100,
                                    255,
                                    500,
                                    kFigureLimit + 1,
                                    kAmountLimit + 1,
                                    INT32_MAX - 1,
                                    INT32_MAX};

// Writes the low byte first: 258 becomes 2, 1, 0, 0. The unsigned copy makes the shifts well
// defined for negative numbers. All four bytes must lie inside b.
void put32(std::vector<uint8_t>& b, uint32_t at, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (uint32_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

void setField(std::vector<uint8_t>& b, const TFieldSpot& f, TFuzzInputs& in) {
  const int32_t v = in.oneIn(4) ? static_cast<int32_t>(in.rng()())
                                : kEdgeNumbers[in.below(std::size(kEdgeNumbers))];
  // A field of one byte keeps only the low eight bits: 500 is stored as 244 and -1 as 255.
  if (f.width == 4)
    put32(b, f.offset, v);
  else
    b[f.offset] = static_cast<uint8_t>(v);
}

constexpr uint32_t kGridOffset = kSaveDungeonOffset + 672;
constexpr uint32_t kGridBytes = 1200;

uint32_t gridCell(const std::vector<uint8_t>& b, TFuzzInputs& in) {
  std::vector<uint32_t> corridors;
  for (uint32_t i = kGridOffset; i < kGridOffset + kGridBytes; ++i)
    if (b[i] == kCellCorridor) corridors.push_back(i);
  // The empty test comes first, so the pick below is not made from an empty list. The other way in
  // lets cells that are no corridor be changed as well.
  if (corridors.empty() || in.oneIn(4))
    return kGridOffset + static_cast<uint32_t>(in.below(kGridBytes));
  return corridors[in.below(corridors.size())];
}

}  // namespace

std::vector<uint8_t> mutateSave(const std::vector<uint8_t>& save, TFuzzInputs& in) {
  std::vector<uint8_t> b = save;
  // The offsets hold only for a save of exactly this size, and the writes below check no bounds;
  // any other input goes back unchanged.
  if (b.size() != kSaveSize) return b;
  const std::vector<TFieldSpot>& spots = saveFieldSpots();
  // n is drawn once, from 1 to 3. Two changes may hit the same place, and then the later one
  // stands.
  for (uint64_t k = 0, n = 1 + in.below(3); k < n; ++k) {
    // Values 2 and 3 both reach the default, so fields get two of the four chances.
    switch (in.below(4)) {
      case 0:  // any byte
        b[in.below(b.size())] = static_cast<uint8_t>(in.rng()());
        break;
      case 1:  // a cell of a grid, most often one of its corridors the raids walk on
        // Either 0 to 7 or 248 to 255; read as signed bytes, the second range is -8 to -1.
        b[gridCell(b, in)] = static_cast<uint8_t>(in.oneIn(2) ? in.below(8) : 248 + in.below(8));
        break;
      default:  // a field to an edge value
        setField(b, spots[in.below(spots.size())], in);
    }
  }
  return b;
}
