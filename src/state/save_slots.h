#pragma once
// The three save slots: their texts and the steps of the three flows that use the slot screen
// (continue from the title, the day menu's save command, the save at the ending). The flows are
// split into pure steps; the screens that own them do the drawing, the hit boxes and the waits.
#include <array>
#include <cstdint>
#include <string>

inline constexpr int32_t kSlotCount = 3;
// The autosave is offered for loading beside the three slots, as menu entry 3.
inline constexpr int32_t kAutosaveSlot = 3;

// "聖暦" year "年" month "月" day "日": six months of five days a year, day 0 is 聖暦920年1月1日.
std::string dateText(int32_t day);

// What a slot's file is: none, one the loader refuses (damaged, cut short, no regular file),
// or a save that loads.
enum class TSlotFile { kEmpty, kBroken, kSaved };
TSlotFile slotFile(const std::string& base, int32_t slot);

// The autosave's file, as slotFile tells a slot's.
TSlotFile autosaveFile(const std::string& base);
// Its box's text: "オートセーブ" and the date and level, or that it is broken.
std::string autosaveText(const std::string& base);

// True when the slot's file exists and passes the save checks.
bool slotLoadable(const std::string& base, int32_t slot);
// The slot box's text: the date and the hero's level of the saved game, "データがありません。"
// for a slot without a file, or "セーブデータが壊れています。" for a file the loader refuses.
std::string slotText(const std::string& base, int32_t slot);
// The enhanced look's box text: the date, then the level and story stage, then the money and
// the reputation of the saved game; a slot without a save reads as slotText.
std::string slotDetailText(const std::string& base, int32_t slot);

// What a pick on the slot screen gave: the slot 0..2, kSlotCancelled (right click) or
// kSlotNone (nothing chosen).
inline constexpr int32_t kSlotCancelled = -1;
inline constexpr int32_t kSlotNone = -2;

// What a pick on a slot screen comes to: cancelled (the flow goes back where it came from),
// the screen shown again, or done (loaded, saved).
enum class TSlotOutcome { kCancelled, kShowAgain, kDone };

// One step of a slot flow: its outcome and, when not empty, the text of the message wait to
// show first.
struct TSlotStep {
  TSlotOutcome outcome = TSlotOutcome::kShowAgain;
  std::string message;
};

// Continue (title): a cancel goes back to the title menu; a slot that loads is done (the story
// check follows); nothing chosen shows the screen again, and so does a refused file after its
// box (which names the file; the reason goes to stderr).
TSlotStep continueStep(const std::string& base, int32_t picked);

// The save command's prompt in the message panel.
std::string savePromptText();
// Save command (day menu): a cancel or a save goes back to the day menu with its message; a
// failed save (its box already shown) or nothing chosen shows the screen again.
TSlotStep saveStep(const std::string& base, int32_t picked);

// Save at the ending: the slot to save into, or -1 to show the screen again (no cancel). The
// caller then calls resetForNewCycle() and saveGame().
int32_t endingSlot(int32_t picked);

// What the ending resets before another cycle of the story: the side and ruin scenes, HP and
// SP to their maximum, anger 0, reputation 250, stage 0.
void resetForNewCycle();
