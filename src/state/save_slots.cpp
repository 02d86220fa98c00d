/*
 * Reads save files into scratch records to describe them, and turns a pick on the slot screen into
 * a load, a save or another try. Each description opens and checks its file afresh, so the texts
 * follow what is on disk. Only continueStep, through loadGame, and resetForNewCycle change the
 * live records; saveStep just writes them out.
 */
#include "state/save_slots.h"

#include <vector>

#include "platform/files.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "text/cp932.h"

// Integer division splits the day: day 37 gives year 37 / 30 + 920 = 921, month 7 / 5 + 1 = 2 and
// day 37 % 5 + 1 = 3.
std::string dateText(int32_t day) {
  return sj("聖暦") + std::to_string(day / 30 + 920) + sj("年") +
         std::to_string((day % 30) / 5 + 1) + sj("月") + std::to_string(day % 5 + 1) + sj("日");
}

namespace {

// What the slot's file holds; its records when it is a save that passes the checks.
TSlotFile readSaveFile(const std::string& path, TSaveRecords& out) {
  std::vector<uint8_t> bytes;
  const std::string host = hostPath(path);
  const TFileRead read = readFileBounded(host, kSaveSize, bytes);
  // Missing is told apart first, as it alone means an empty slot; an unreadable, oversized or
  // refused file counts as broken.
  if (read == TFileRead::Missing) return TSlotFile::kEmpty;
  if (read != TFileRead::Ok || !parseSaveImage(bytes, out)) return TSlotFile::kBroken;
  return TSlotFile::kSaved;
}

TSlotFile readSlot(const std::string& base, int32_t slot, TSaveRecords& out) {
  return readSaveFile(saveSlotPath(base, slot), out);
}

std::string savedText(const TSaveRecords& r) {
  return dateText(r.hero.day) + "\r" + sj("ロスカルのレベル：") + std::to_string(r.hero.level);
}

}  // namespace

TSlotFile autosaveFile(const std::string& base) {
  TSaveRecords r;
  return readSaveFile(autosavePath(base), r);
}

std::string autosaveText(const std::string& base) {
  TSaveRecords r;
  if (readSaveFile(autosavePath(base), r) != TSlotFile::kSaved)
    return sj("オートセーブ：セーブデータが壊れています。");
  // One line: the box is half a slot's height.
  return sj("オートセーブ　") + dateText(r.hero.day) + sj("　ロスカルのレベル：") +
         std::to_string(r.hero.level);
}

TSlotFile slotFile(const std::string& base, int32_t slot) {
  TSaveRecords r;
  return readSlot(base, slot, r);
}

bool slotLoadable(const std::string& base, int32_t slot) {
  return slotFile(base, slot) == TSlotFile::kSaved;
}

std::string slotText(const std::string& base, int32_t slot) {
  TSaveRecords r;
  switch (readSlot(base, slot, r)) {
    case TSlotFile::kEmpty:
      return sj("データがありません。");
    case TSlotFile::kBroken:
      return sj("セーブデータが壊れています。");
    case TSlotFile::kSaved:
      break;
  }
  return savedText(r);
}

std::string slotDetailText(const std::string& base, int32_t slot) {
  TSaveRecords r;
  // slotText reads the file again and supplies the wording for an empty or broken slot.
  if (readSlot(base, slot, r) != TSlotFile::kSaved) return slotText(base, slot);
  const THeroStatus& h = r.hero;
  return dateText(h.day) + "\r" + sj("ロスカルのレベル：") + std::to_string(h.level) +
         sj("　ステージ：") + std::to_string(h.stage) + "\r" + sj("所持金：") +
         std::to_string(h.money) + sj("円　お店の評判：") + std::to_string(h.reputation);
}

TSlotStep continueStep(const std::string& base, int32_t picked) {
  // Tested before the range, since -1 would otherwise count as nothing chosen.
  if (picked == kSlotCancelled) return {TSlotOutcome::kCancelled, {}};
  // Picks 0..3 pass, 3 being the autosave.
  if (picked < 0 || picked > kAutosaveSlot) return {TSlotOutcome::kShowAgain, {}};
  const std::string path =
      picked == kAutosaveSlot ? autosavePath(base) : saveSlotPath(base, picked);
  if (!loadGame(path)) return {TSlotOutcome::kShowAgain, {}};
  return {TSlotOutcome::kDone, {}};
}

std::string savePromptText() {
  return sj("セーブをする覧を左クリックしてください。\rキャンセルする場合は右クリックです。");
}

TSlotStep saveStep(const std::string& base, int32_t picked) {
  if (picked == kSlotCancelled)
    return {TSlotOutcome::kCancelled, sj("セーブをキャンセルしました。")};
  // Narrower than in continueStep: 3, the autosave, cannot be picked for saving.
  if (picked < 0 || picked >= kSlotCount) return {TSlotOutcome::kShowAgain, {}};
  if (!saveGame(saveSlotPath(base, picked))) return {TSlotOutcome::kShowAgain, {}};
  return {TSlotOutcome::kDone, sj("セーブをしました。")};
}

int32_t endingSlot(int32_t picked) { return picked >= 0 && picked < kSlotCount ? picked : -1; }

// Changes only the live hero, so it must run before saveGame for the reset to reach the file.
// Level, money and day carry over.
void resetForNewCycle() {
  hero.side_seen.fill(0);
  hero.ruin_seen.fill(0);
  hero.hp = hero.hp_max;
  hero.sp = hero.sp_max;
  hero.anger = 0;
  hero.reputation = 250;
  hero.stage = 0;
}
