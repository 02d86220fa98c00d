/*
 * Turns the four live game-state records into a fixed-size byte image and back. Saving encodes the
 * live records and hands the bytes to an atomic file write. Loading reads the file with the image
 * size as its bound, decodes it into scratch records, checks indices and ranges, clamps oversized
 * numbers and only then replaces the live records. A refusal travels back as false with an English
 * reason, which loadGame prints to stderr while the player sees a message box.
 */
#include "state/save_file.h"

#include <cstdio>

#include "platform/files.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "state/pack_pictures.h"
#include "state/record_codec.h"
#include "state/save_holds.h"
#include "state/table_ranges.h"
#include "state/value_limits.h"
#include "text/cp932.h"

namespace {

// Gives false in every case, so a check can return it directly; a null why drops the text.
bool refuse(std::string* why, const std::string& text) {
  if (why) *why = text;
  return false;
}

// Accepts 255 (none) whatever the limit; otherwise v must be below it, so limit 20 admits 0..19.
bool byteRefOk(uint8_t v, int32_t limit) { return v == kNone || v < limit; }

// The kinds a room holds are drawn as the entries of their packs.
struct TKindLimits {
  int32_t traps, boxes, treasures;
};

TKindLimits kindLimits() {
  const int32_t store = static_cast<int32_t>(kStoreKinds);
  // The smaller of store size and picture count decides, since a kind must fit the store's arrays
  // as well as the pack: 12 pictures admit kinds 0..11, while 30 still admit only 0..19.
  return {std::min(store, packPictures(base_folder, kPicTrapPack)),
          std::min(store, packPictures(base_folder, kPicBoxPack)),
          std::min(store, packPictures(base_folder, kPicItemPack))};
}

bool roomOk(const TRoom& room, int32_t f, int32_t s, const TKindLimits& kinds, std::string* why) {
  const std::string where = "floor " + std::to_string(f) + " room " + std::to_string(s) + ": ";
  if (!byteRefOk(room.monster, kRosterSlots))
    return refuse(why, where + "monster " + std::to_string(room.monster) + " out of range");
  if (!byteRefOk(room.trap, kinds.traps))
    return refuse(why, where + "trap " + std::to_string(room.trap) + " out of range");
  if (!byteRefOk(room.box, kinds.boxes))
    return refuse(why, where + "box " + std::to_string(room.box) + " out of range");
  if (!byteRefOk(room.treasure, kinds.treasures))
    return refuse(why, where + "treasure " + std::to_string(room.treasure) + " out of range");
  if (!byteRefOk(room.stairs, kFloors))
    return refuse(why, where + "stairs " + std::to_string(room.stairs) + " out of range");
  // Links are signed with -1 for none, so byteRefOk does not fit them; a real link is a slot
  // number 0..6.
  for (int8_t link : room.links)
    if (link < -1 || link >= kRoomsPerFloor)
      return refuse(why, where + "link " + std::to_string(link) + " out of range");
  // Rooms in use and stairs rooms are drawn and walked on the grid: their rectangle must lie
  // on it.
  if (room.left != -1 || room.stairs != kNone) {
    // Both edges are inclusive, so columns 3..6 need width 4. A slot with left -1 and no stairs
    // skips these tests, whatever its other coordinates hold.
    auto on = [](int32_t v) { return v >= 0 && v < kGridSide; };
    if (!on(room.left) || !on(room.top) || !on(room.right) || !on(room.bottom) ||
        room.left > room.right || room.top > room.bottom)
      return refuse(why, where + "rectangle off the grid");
    // The corridors and the raids' routes are laid out from a rectangle of the room's size.
    if (room.width != room.right - room.left + 1 || room.height != room.bottom - room.top + 1)
      return refuse(why, where + "rectangle not of the room's width and height");
  }
  return true;
}

bool heroOk(const THeroStatus& h, std::string* why) {
  // The date is made from the day. (The story check itself passes over stages it does not
  // know, so an odd stage loads as it is.)
  if (h.day < 0 || h.day > kAmountLimit)
    return refuse(
        why, "day " + std::to_string(h.day) + " is outside 0.." + std::to_string(kAmountLimit));
  return true;
}

bool rosterEntryOk(const TMonsterData& m, int32_t i, int32_t pictures, std::string* why) {
  const std::string where = "roster entry " + std::to_string(i) + ": ";
  // The order picks one of five order words on the screens; the picture is a pack entry.
  if (m.order > 4) return refuse(why, where + "order " + std::to_string(m.order));
  // The pack's own picture count is the limit: with 40 pictures, 0..39 pass.
  if (m.picture >= pictures)
    return refuse(why, where + "picture " + std::to_string(m.picture) + " is past the " +
                           std::to_string(pictures) + " pictures of pic_mons.dat");
  if (m.behaviour < 0 || m.behaviour > 5)
    return refuse(why, where + "behaviour " + std::to_string(m.behaviour) + " out of range");
  return true;
}

bool recordsOk(const TSaveRecords& r, std::string* why) {
  if (!heroOk(r.hero, why)) return false;
  const TKindLimits kinds = kindLimits();
  // Equipped is a signed 32-bit field with -1 for none, so it gets its own test against the same
  // treasure limit as the rooms.
  if (r.hero.equipped < -1 || r.hero.equipped >= kinds.treasures)
    return refuse(why, "equipped treasure " + std::to_string(r.hero.equipped) + " out of range");
  if (r.dungeon.floor >= kFloors)
    return refuse(why, "current floor " + std::to_string(r.dungeon.floor) + " out of range");
  for (int32_t f = 0; f < kFloors; ++f)
    for (int32_t s = 0; s < kRoomsPerFloor; ++s)
      if (!roomOk(r.dungeon.rooms[static_cast<size_t>(f)][static_cast<size_t>(s)], f, s, kinds,
                  why))
        return false;
  // Capacity is checked first so that the count test after it also bounds the count by 20, which
  // keeps the loop over the monsters inside their array.
  if (r.hut.capacity > kRosterSlots)
    return refuse(why, "hut capacity " + std::to_string(r.hut.capacity) + " above 20");
  if (r.hut.count > r.hut.capacity)
    return refuse(why, "roster count " + std::to_string(r.hut.count) + " above the capacity");
  const int32_t pictures = packPictures(base_folder, kPicMonsPack);
  // Entries from count upwards are not checked, as they are not part of the roster.
  for (int32_t i = 0; i < r.hut.count; ++i)
    if (!rosterEntryOk(r.hut.monsters[static_cast<size_t>(i)], i, pictures, why)) return false;
  return true;
}

}  // namespace

std::vector<uint8_t> saveImageOf(const TSaveRecords& records) {
  // Sized up front because writeRecord gets bare pointers into the buffer.
  std::vector<uint8_t> out(kSaveSize);
  writeRecord(records.hero, out.data() + kSaveHeroOffset);
  writeRecord(records.stock, out.data() + kSaveStockOffset);
  writeRecord(records.dungeon, out.data() + kSaveDungeonOffset);
  writeRecord(records.hut, out.data() + kSaveHutOffset);
  return out;
}

// The braces fill TSaveRecords by position, so their order must follow its members; the live
// records are copied, not moved.
std::vector<uint8_t> saveImage() { return saveImageOf({hero, stock, dungeon, hut}); }

// The order matters: size, decoding, checks, clamping, hand-over. Both out and holds are written
// only after the checks pass, so a refused image leaves them as they were.
bool parseSaveImage(const std::vector<uint8_t>& bytes, TSaveRecords& out, std::string* why,
                    std::vector<TSaveHold>* holds) {
  // The reads below start from bare pointers at fixed offsets, so the exact size must be settled
  // before them.
  if (bytes.size() != kSaveSize)
    return refuse(why, "size " + std::to_string(bytes.size()) + ", not 6016 bytes");
  TSaveRecords r;
  readRecord(bytes.data() + kSaveHeroOffset, r.hero);
  readRecord(bytes.data() + kSaveStockOffset, r.stock);
  readRecord(bytes.data() + kSaveDungeonOffset, r.dungeon);
  readRecord(bytes.data() + kSaveHutOffset, r.hut);
  if (!recordsOk(r, why)) return false;
  // Clamping follows the checks because it relies on a roster count already found valid, and
  // because a bad index or day is refused rather than clamped.
  std::vector<TSaveHold> held = holdSaveValues(r);
  if (holds) *holds = std::move(held);
  out = std::move(r);
  return true;
}

// Parses into a local copy; the four moves run only once it has passed, so the game never ends up
// with a mix of old and new records.
bool loadImage(const std::vector<uint8_t>& bytes, std::string* why, std::vector<TSaveHold>* holds) {
  TSaveRecords r;
  if (!parseSaveImage(bytes, r, why, holds)) return false;
  hero = std::move(r.hero);
  stock = std::move(r.stock);
  dungeon = std::move(r.dungeon);
  hut = std::move(r.hut);
  return true;
}

std::string saveSlotPath(const std::string& base, int32_t slot) {
  return base + "\\save" + std::to_string(slot) + ".dat";
}

std::string autosavePath(const std::string& base) { return base + "\\autosave.dat"; }

bool writeAutosave(const std::string& base) {
  std::string error;
  if (writeFileAtomic(hostPath(autosavePath(base)), saveImage(), &error)) return true;
  std::fprintf(stderr, "velmor: autosave failed: %s\n", error.c_str());
  return false;
}

bool saveGame(const std::string& path) {
  const std::string host = hostPath(path);
  std::string error;
  if (!writeFileAtomic(host, saveImage(), &error)) {
    std::fprintf(stderr, "velmor: save failed: %s\n", error.c_str());
    showMessage(sj("セーブできませんでした。") + "\r" + sj(host));
    return false;
  }
  return true;
}

bool loadGame(const std::string& path) {
  const std::string host = hostPath(path);
  std::vector<uint8_t> bytes;
  const TFileRead read = readFileBounded(host, kSaveSize, bytes);
  // TooLarge is let through here so that an oversized file is reported as damaged below, not as
  // unreadable.
  if (read != TFileRead::Ok && read != TFileRead::TooLarge) {
    std::fprintf(stderr, "velmor: cannot read the save file %s: %s\n", host.c_str(),
                 fileReadText(read).c_str());
    showMessage(sj("セーブデータを読み込めませんでした。") + "\r" + sj(host));
    return false;
  }
  // Supplies the reason for an oversized file, which never reaches loadImage because the test
  // below short-circuits; a refusal inside loadImage overwrites it.
  std::string why = fileReadText(read, kSaveSize);
  std::vector<TSaveHold> holds;
  if (read == TFileRead::TooLarge || !loadImage(bytes, &why, &holds)) {
    std::fprintf(stderr, "velmor: refused the save file %s: %s\n", host.c_str(), why.c_str());
    showMessage(sj("セーブデータが壊れているため読み込めません。") + "\r" + sj(host));
    return false;
  }
  // Reached only after the live records were replaced: clamped values are a notice, not a failure,
  // and the load still gives true.
  for (const TSaveHold& h : holds)
    std::fprintf(stderr, "velmor: the save file %s: %s\n", host.c_str(), saveHoldText(h).c_str());
  return true;
}
