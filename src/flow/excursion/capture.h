#pragma once
// The capture's rules: the monster kind a ground brings, what the battle comes to, and the
// release list of a full hut.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/hero_battle.h"
#include "flow/excursion/excursion_outcome.h"

// Draws the kind met on ground g: first_kind..last_kind, each as likely (first_kind when the
// range is empty or reversed).
int32_t captureKind(int32_t ground);

// True when the hut has no room for another monster.
bool hutFull();

// Applies a battle's result against kind k: a win adds the monster when the hut has room;
// with the hut full the release list (state 27) comes next.
TExcursionOutcome captureOutcome(int32_t kind, THeroBattleResult result);

// The release list: the roster's names, then the new monster's.
std::vector<std::string> releaseList(int32_t kind);
// "飼育場所が一杯です。\r野に放つモンスターを決めてください。" (CP932)
std::string hutFullText();

// Entry i of the release list chosen: a roster monster is set free for the new one, the last
// entry gives the new one up. Nothing happens for an i outside the list (message empty).
TExcursionOutcome releaseMonster(int32_t i, int32_t kind);
