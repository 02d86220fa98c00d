/*
 * Finds the first loaded table record whose picture number lies past the end of its pack.
 * tablePictureFault runs firstPast over one field at a time, with the limit that packPictures
 * gives for the matching pack. It reads the global tables, so they must be loaded first.
 */
#include "state/pack_pictures.h"

#include "pack/pack_entries.h"
#include "platform/data_files.h"
#include "platform/files.h"

int32_t packPictures(const std::string& base, const char* pack) {
  const int32_t n = packEntryCount(base + pack);
  return n > 0 ? n : kTablePictures;
}

namespace {

// The party's walking figure is picture + 9 of pic3.dat.
constexpr int32_t kWalkFirstPicture = 9;

// The lambda picks the field to test. With a count of 50, picture 49 passes and 50 is returned as
// a fault with the range 0..49.
template <class R, size_t N, class F>
std::optional<TTablePictureFault> firstPast(TTableId id, const std::array<R, N>& table,
                                            const char* field, int32_t count, F picture) {
  for (size_t i = 0; i < N; ++i) {
    const int32_t p = picture(table[i]);
    if (p >= count) return TTablePictureFault{id, TRangeFault{i, field, p, 0, count - 1}};
  }
  return std::nullopt;
}

}  // namespace

std::optional<TTablePictureFault> tablePictureFault(const std::string& base) {
  // The offset is taken off the limit instead of being added to each record: 50 entries leave 41,
  // so picture 40 is the highest allowed and reaches entry 49.
  const int32_t walks = packPictures(base, kPic3Pack) - kWalkFirstPicture;
  std::optional<TTablePictureFault> f =
      firstPast(TTableId::Monster, monster_table, "picture", packPictures(base, kPicMonsPack),
                [](const TMonsterData& r) { return int32_t{r.picture}; });
  if (!f)
    f = firstPast(TTableId::Ruin, ruin_table, "picture", packPictures(base, kPicIpPack),
                  [](const TRuinData& r) { return r.picture; });
  if (!f)
    f = firstPast(TTableId::Capture, capture_table, "picture", packPictures(base, kPicMpPack),
                  [](const TCaptureData& r) { return r.picture; });
  if (!f)
    f = firstPast(TTableId::Party, party_table, "portrait", packPictures(base, kPicPartyPack),
                  [](const TPartyData& r) { return r.portrait; });
  if (!f)
    f = firstPast(TTableId::Party, party_table, "picture", walks,
                  [](const TPartyData& r) { return int32_t{r.picture}; });
  return f;
}
