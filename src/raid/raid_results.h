#pragma once
// How a raid is settled: the entry fees, what each visitor's fate books by its kind and the
// ending, the treasures carried off or given back, the report, and the clean-up that puts the
// visitors back into shape and moves the story on.
#include <cstdint>
#include <string>

#include "raid/raid_state.h"

enum class TRaidEnding { WipedOut, Returned, Lost };

struct TRaidSettlement {
  int32_t reputation = 0;  // 獲得評価
  int32_t anger = 0;       // 魔王の怒り
  int32_t money = 0;       // 入手したお金
  friend bool operator==(const TRaidSettlement&, const TRaidSettlement&) = default;
};

// The ending's line and its effect of "\data\sound2.dat".
std::string endingLine(TRaidEnding ending);
int32_t endingSound(TRaidEnding ending);

// What one visitor pays to come in, by the dungeon's fame.
int32_t entryFee();

// Works the totals out for the party, and settles what cannot wait: a fallen guest loses its
// points, and the treasures carried off go back into store or are lost.
TRaidSettlement settleRaid(TRaidState& s, TRaidEnding ending);

// "パーティ：" ... with up to three treasure names.
std::string raidReport(const TRaidState& s, TRaidEnding ending, const TRaidSettlement& t);

// Adds the totals to the day's and lets the hero learn from a visit that raised the fame.
void applySettlement(const TRaidSettlement& t);

// The story's treasures, party 33's points, and the visitors back to full HP and SP with no
// points and no bonuses (a guest's points go to the hero's guest points first).
void raidCleanUp(TRaidState& s);
