#pragma once
// Who comes tomorrow: the guest stage of the story and the odds of each kind of visitor. The
// status screen shows them as a bar; the shop day draws its visitors by them.
#include <cstdint>

// -1 outside a guest stage, else the guest party's number 0..3 (party 30 + n).
int32_t guestLevel();

// A percentage for codes 10, 11, 12 (monster parties, thieves; no guest stage) and 20, 21, 22,
// 23 (monster parties, thieves, guests; in a guest stage); 0 for any other code. The shares
// move with the dungeon's fame E = treasureReputation() + reputation.
int32_t visitorOdds(int32_t code);
// The same for a given fame, for code 10..23.
int32_t visitorOddsFor(int32_t code, int64_t fame);

// x rounded to the nearest integer, halves to the even neighbour, for x = numerator /
// denominator (denominator > 0), worked out exactly.
int64_t roundHalfEven(int64_t numerator, int64_t denominator);
