/*
 * Checks pictures against a table of uses, each giving a pack, its entries and the size they are
 * drawn at. checkPicturePacks groups the uses by pack, loads each pack, resolves each use to entry
 * numbers and hands those present to checkSize, which decodes the picture and compares its size,
 * its margin and the manifest's size. Some entry numbers come from the facts, so these must be
 * gathered first. Last, pack entries named by other files are checked to exist.
 */
#include "velmor-lint/pack_rules.h"

#include <map>

#include "platform/bmp_decode.h"
#include "platform/data_files.h"
#include "velmor-lint/linted_pack.h"
#include "velmor-pack/pack_tool.h"

namespace {

std::string sizeText(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// Animation sheets are cut into frames on a grid shifted one pixel right and down: frame
// (c, r) covers (1 + c w, 1 + r h) to (1 + (c + 1) w, 1 + (r + 1) h).
bool sheetFits(const TPictureUse& u, int w, int h) {
  // A sheet may be larger than needed, but only by whole frames. With 6 columns of 60 x 90 the
  // least size is 361 x 91; 421 x 181 fits too, as 420 and 180 divide evenly, while 400 x 91 fails
  // because 399 % 60 is 39.
  return w >= 1 + u.sheet_columns * u.width && h >= 1 + u.height && (w - 1) % u.width == 0 &&
         (h - 1) % u.height == 0;
}

std::string expectation(const TPictureUse& u) {
  if (u.sheet_columns > 0)
    return "a sheet of whole " + sizeText(u.width, u.height) + " frames from (1, 1), at least " +
           std::to_string(u.sheet_columns) +
           " across: " + sizeText(1 + u.sheet_columns * u.width, 1 + u.height);
  return sizeText(u.width, u.height);
}

// The first pixel of the margin, scanning row by row, that is not the white key; false when
// the whole margin is white.
bool marginPixel(const TDecodedImage& image, int margin, int& x, int& y) {
  // The caller's x and y are the loop counters themselves, so on true they hold the pixel found.
  // After false they are past the end and mean nothing.
  for (y = 0; y < image.height; ++y)
    for (x = 0; x < image.width; ++x) {
      // Skips the inner part: with a margin of 3 in a 100 x 100 picture, that is x and y from 3 to
      // 96.
      if (x >= margin && x < image.width - margin && y >= margin && y < image.height - margin)
        continue;
      // Three bytes a pixel, with no padding between rows. The cast makes the whole product
      // size_t, so it is not computed in int.
      const uint8_t* px = &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3];
      if (px[0] != 255 || px[1] != 255 || px[2] != 255) return true;
    }
  return false;
}

// n must be a valid index, as the entry is read without a check; checkPicturePacks makes sure of
// it before both of its calls.
void checkSize(const TLintedPack& p, const TPictureUse& u, int n, TLintReport& report) {
  // Decoded with the game's own reader, so what passes here is what the game can load.
  const std::vector<uint8_t>& bytes = p.entries[n].data;
  TDecodedImage image;
  std::string error;
  // Without a decoded image there is no size or margin to compare, so a decoding error is the one
  // problem reported for this use of the entry.
  if (!decodeBmp(bytes.data(), bytes.size(), image, &error)) {
    p.reportEntry(report, n, u.what + std::string(": ") + error);
    return;
  }
  const int w = image.width, h = image.height;
  // sheet_columns picks the rule: a sheet may have spare frames, while a single picture must match
  // exactly.
  const bool fits = u.sheet_columns > 0 ? sheetFits(u, w, h) : (w == u.width && h == u.height);
  if (!fits)
    p.reportEntry(report, n,
                  std::string(u.what) + " is " + sizeText(w, h) + ", it must be " + expectation(u));
  int x = 0, y = 0;
  // The margin is measured from the picture's real edges, not the expected ones, so it is checked
  // even when the size is wrong.
  if (u.margin > 0 && marginPixel(image, u.margin, x, y))
    p.reportEntry(report, n,
                  std::string(u.what) + " draws at (" + std::to_string(x) + ", " +
                      std::to_string(y) + "), inside the white margin of " +
                      std::to_string(u.margin) + " pixels its whole drawing must keep from the edge");
  // The manifest's own size must agree with the use too, so the sources say what the game needs.
  if (p.has_manifest)
    if (const TManifestEntry* e = findManifestEntry(p.manifest, n)) {
      const bool declared = u.sheet_columns > 0 ? sheetFits(u, e->width, e->height)
                                                : (e->width == u.width && e->height == u.height);
      // Reported only when the picture itself fits. Otherwise the wrong size has already been
      // reported at this same manifest line.
      if (!declared && fits)
        p.reportEntry(report, n,
                      std::string(u.what) + ": the manifest says " + sizeText(e->width, e->height) +
                          ", it must be " + expectation(u));
    }
}

void checkReferences(const TLintInput& in, const TLintFacts& facts, TLintReport& report) {
  std::map<std::string, int> counts;  // pack file -> entry count, -1 when unreadable
  for (const TPackReference& r : facts.references) {
    auto it = counts.find(r.pack);
    // Each pack is read once, however many references name it. A failed read is remembered as -1,
    // so it is not tried again.
    if (it == counts.end()) {
      std::vector<TPackEntry> entries;
      std::string error;
      const int n = readPackFile(in.data_dir + "/" + r.pack, entries, error)
                        ? static_cast<int>(entries.size())
                        : -1;
      it = counts.emplace(r.pack, n).first;
    }
    // The -1 case must come first: the range test below would otherwise take it for a count and
    // report a pack of -1 entries.
    if (it->second < 0)
      report.atFile(r.where, "names the pack " + r.pack + ", which the data folder lacks");
    else if (r.entry < 0 || r.entry >= it->second)
      report.atFile(r.where, "names entry " + std::to_string(r.entry) + " of " + r.pack +
                                 ", which holds " + std::to_string(it->second) + " entries");
  }
}

}  // namespace

// Goods are drawn whole on white at 100, 70 and 50 pixels; content/tools/goods_margin.py
// fits a drawing that comes nearer the edge.
constexpr int kGoodsMargin = 3;

// The table is built on the first call and then stays unchanged, which lets checkPicturePacks keep
// pointers to its rows. Row order decides the order in which packs are checked and reported. A row
// has either a list of entries or a `from` set, since a set `from` makes the list ignored.
const std::vector<TPictureUse>& pictureUses() {
  static const std::vector<TPictureUse> uses = {
      {kPic1Pack, {0, 1, 2}, nullptr, 0, 200, 406, 0, false, "character picture"},
      {kPic2Pack, {0, 1, 6}, nullptr, 0, 672, 496, 0, false, "screen background"},
      {kPic3Pack, {0, 1, 2, 3, 4, 5, 6, 7, 8}, nullptr, 0, 300, 100, 0, false, "raid banner"},
      {kPic3Pack,
       {},
       &TLintFacts::party_walk_pictures,
       9,
       200,
       40,
       0,
       false,
       "walking figure (eight 25 x 40 frames)"},
      {kPic3Pack, {13, 14}, nullptr, 0, 792, 616, 0, false, "title picture"},
      {kPic3Pack, {15}, nullptr, 0, 390, 150, 0, false, "raid panel"},
      {kPic3Pack, {16}, nullptr, 0, 60, 90, 6, false, "effects sheet"},
      {kPic3Pack, {17}, nullptr, 0, 60, 90, 5, false, "monster figure sheet"},
      {kPic3Pack, {18, 19, 20}, nullptr, 0, 60, 90, 8, false, "visitor figure sheet"},
      {kPicDmPack, {0, 1, 2, 3, 4}, nullptr, 0, 24, 24, 0, true, "map cell"},
      {kPicBoxPack, {}, &TLintFacts::box_pictures, 0, 100, 100, 0, true, "treasure box picture",
       kGoodsMargin},
      {kPicTrapPack, {}, &TLintFacts::trap_pictures, 0, 100, 100, 0, true, "trap picture",
       kGoodsMargin},
      {kPicItemPack, {}, &TLintFacts::treasure_pictures, 0, 100, 100, 0, true, "treasure picture",
       kGoodsMargin},
      {kPicMonsPack, {}, &TLintFacts::monster_pictures, 0, 150, 200, 0, true, "monster picture"},
      {kPicIpPack, {}, &TLintFacts::ruin_pictures, 0, 400, 300, 0, true, "ruin picture"},
      {kPicMpPack,
       {},
       &TLintFacts::capture_pictures,
       0,
       400,
       300,
       0,
       true,
       "capture ground picture"},
      {kPicPartyPack, {}, &TLintFacts::party_portraits, 0, 220, 100, 0, true, "party portrait"},
  };
  return uses;
}

std::vector<int> pictureUseEntries(const TPictureUse& use, const TLintFacts& facts) {
  if (!use.from) return use.entries;
  std::vector<int> out;
  // With the walking figures' offset of 9, pictures 0 and 3 become entries 9 and 12. The source is
  // a std::set, so the numbers come out ascending and without duplicates.
  for (int v : facts.*use.from) out.push_back(v + use.offset);
  return out;
}

void checkPicturePacks(const TLintInput& in, const TLintFacts& facts, TLintReport& report) {
  std::map<std::string, std::vector<const TPictureUse*>> by_pack;
  // The map sorts by name, so this list keeps the stems in the order the table first names them.
  std::vector<std::string> order;
  for (const TPictureUse& u : pictureUses()) {
    const std::string stem = packStem(u.pack);
    if (!by_pack.count(stem)) order.push_back(stem);
    by_pack[stem].push_back(&u);
  }
  for (const std::string& stem : order) {
    TLintedPack p;
    // The loader has already reported the reason; the other packs are still checked.
    if (!loadLintedPack(in, stem, p, report)) continue;
    const int count = static_cast<int>(p.entries.size());
    // Marks the entries that a use has named and checked, so that the whole-pack pass below does
    // not report them a second time.
    std::vector<bool> sized(p.entries.size(), false);
    for (const TPictureUse* u : by_pack[stem]) {
      for (int n : pictureUseEntries(*u, facts)) {
        // Numbers taken from table records may lie outside the pack. They are reported as missing
        // here and must not reach checkSize, which would index with them.
        if (n < 0 || n >= count) {
          p.reportMissing(report, n, std::string(u->what) + ", " + expectation(*u));
          continue;
        }
        checkSize(p, *u, n, report);
        sized[n] = true;
      }
    }
    // In packs of one kind every entry has that use, also those no table names yet.
    for (const TPictureUse* u : by_pack[stem])
      if (u->whole_pack)
        for (int n = 0; n < count; ++n)
          if (!sized[n]) checkSize(p, *u, n, report);
  }
  // Runs even when packs above failed to load, since it reads the packs it needs by itself.
  checkReferences(in, facts, report);
}
