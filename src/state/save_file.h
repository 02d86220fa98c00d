#pragma once
// Save files: the four game-state records one after another, 6016 bytes, no header. Writing is
// atomic; reading refuses any file whose values would make the game reach outside its arrays
// and then leaves the live records untouched.
#include <cstdint>
#include <string>
#include <vector>

#include "state/save_holds.h"
#include "state/state_records.h"

inline constexpr uint32_t kSaveHeroOffset = 0;
inline constexpr uint32_t kSaveStockOffset = kSaveHeroOffset + THeroStatus::kSize;  // 172
inline constexpr uint32_t kSaveDungeonOffset = kSaveStockOffset + TStock::kSize;    // 272
inline constexpr uint32_t kSaveHutOffset = kSaveDungeonOffset + TDungeon::kSize;    // 2148
inline constexpr uint32_t kSaveSize = kSaveHutOffset + TMonsterHut::kSize;          // 6016
static_assert(kSaveSize == 6016);

struct TSaveRecords {
  THeroStatus hero;
  TStock stock;
  TDungeon dungeon;
  TMonsterHut hut;
  friend bool operator==(const TSaveRecords&, const TSaveRecords&) = default;
};

// The save image of the live records (the runner's `save`) or of a scratch copy.
std::vector<uint8_t> saveImage();
std::vector<uint8_t> saveImageOf(const TSaveRecords& records);

// Reads and checks a save image into a scratch copy. On refusal `why` says what is wrong
// (for developers, in English). Numbers outside the ranges the game computes in are held to
// them (state/save_holds.h), each listed in `holds`.
bool parseSaveImage(const std::vector<uint8_t>& bytes, TSaveRecords& out,
                    std::string* why = nullptr, std::vector<TSaveHold>* holds = nullptr);

// Replaces the live records with a checked image; no message box. False leaves them untouched.
bool loadImage(const std::vector<uint8_t>& bytes, std::string* why = nullptr,
               std::vector<TSaveHold>* holds = nullptr);

// Game path of slot 0..2: base + "\save" + n + ".dat".
std::string saveSlotPath(const std::string& base, int32_t slot);

// Game path of the autosave, written at the start of every day: base + "\autosave.dat".
std::string autosavePath(const std::string& base);
// Writes the live records to the autosave as saveGame would, but shows nothing: the caller
// tells the player. False keeps the old file; the reason is on stderr.
bool writeAutosave(const std::string& base);

// Writes the live records to the file (game path), replacing it only when the whole image is
// on disk. A failure shows a message box, keeps the old file and gives false.
bool saveGame(const std::string& path);

// Reads the file into the live records. A missing, unreadable or refused file shows a message
// box, leaves the live records untouched and gives false. A held number is said on stderr.
bool loadGame(const std::string& path);
