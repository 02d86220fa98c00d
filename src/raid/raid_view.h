#pragma once
// What the raid shows while its steps run. The raid screen draws and waits; the tests put a
// quiet view in its place, so the same steps (and the same random draws) run without pictures.
// Every call that can wait gives false when the program stopped.
#include <cstdint>
#include <string>

#include "raid/raid_state.h"

// Messages of the raid's box, by what happened.
enum TRaidMessageKind : int32_t {
  kRaidTrapHit = 0,  // also every plain text: the introduction, the endings, the report
  kRaidTrapFailed = 1,
  kRaidFound = 2,
  kRaidNotFound = 3,
  kRaidBoxTrap = 4,  // the finding, then after a while the box's trap (split at "???")
  kRaidVisitorStrikes = 5,
  kRaidMonsterStrikes = 6,
  kRaidFall = 7,  // a visitor fell, or a monster was defeated
};

// What is laid over the picture box after its banner.
enum class TRaidLay { Trap, Treasure, Monster };

// Banners of "\data\pic3.dat" faded into the picture box.
enum TRaidBanner : int32_t {
  kBannerIntro = 0,
  kBannerTrapHit = 1,
  kBannerTrapFailed = 2,
  kBannerNotFound = 3,
  kBannerFound = 4,
  kBannerMonster = 5,
  kBannerDefeated = 6,
  kBannerFell = 7,
  kBannerLeaves = 8,
};

class TRaidView {
 public:
  virtual ~TRaidView() = default;
  // The screen, the tune, the banner and the party's introduction, until a click.
  virtual bool intro(const TRaidProgress& p) = 0;
  // The visitor cards and the room box for a room.
  virtual void panel(TRaidRoom room, const TRaidState& s) = 0;
  virtual void banner(int32_t picture) = 0;
  virtual void lay(TRaidLay what, int32_t picture) = 0;
  virtual bool message(const std::string& text, int32_t kind, int32_t visitor_kind, int32_t number,
                       bool animated) = 0;
  // The pause after an event's message, which a click cuts short.
  virtual bool pause() = 0;
  // The walk along state.path on the current floor.
  virtual bool walk(const TRaidProgress& p) = 0;
  // Turning on the stairs before and after the floor changes (dungeon.floor is the new floor
  // when arrive is true).
  virtual bool stairs(const TRaidProgress& p, bool arrive) = 0;
  // An ending's line with its sound and the pause no click shortens.
  virtual bool ending(const TRaidProgress& p, const std::string& line, int32_t sound) = 0;
  // The report, until a click.
  virtual bool report(const std::string& text) = 0;
};
