#pragma once
// Tomorrow's visitor: the kind drawn by the odds, the party's number within its kind by the
// story stage, its arrival scene, and what turning it away costs the day.
#include <cstdint>
#include <string>

#include "state/table_records.h"

// The kind for a draw r of Random(100) at guest level g (guestLevel()).
TVisitorKind visitorKindFor(int32_t g, int32_t r);

// The numbers low..high within the kind that may come.
struct TNumberRange {
  int32_t low = 0;
  int32_t high = 0;
  friend bool operator==(const TNumberRange&, const TNumberRange&) = default;
};
TNumberRange visitorNumberRange(int32_t g, TVisitorKind kind, int32_t stage, int32_t reputation);

// party_table index of number n of the kind: thieves 0.., monster parties 10.., adventurers
// 20.., guests 30...
int32_t partyIndexOf(TVisitorKind kind, int32_t n);
// The arrival scene's label in "\data\strenge.adv": "盗賊3", "魔物0"... (CP932).
std::string arrivalLabel(TVisitorKind kind, int32_t n);

// Books a turned-away visitor of the kind on today's totals: 3 reputation always, and 3 anger
// more for a monster party, 10 円 of sales for thieves, 3 anger less for adventurers and guests.
void bookTurnedAway(TVisitorKind kind);

// Chooses the visitor, plays its arrival scene and reads the answer ($num0 = 1 turns it away).
// Gives -1 when the program stopped during the scene, 1 when the visitor was turned away, 0
// when it comes in; party_out is set in the last two cases.
int32_t raidVisitor(int32_t& party_out);
