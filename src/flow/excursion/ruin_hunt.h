#pragma once
// The treasure hunt's rules: the light stone that ruin 9 asks for, and what a battle with a
// ruin's guardian comes to.
#include <cstdint>
#include <string>

#include "battle/hero_battle.h"
#include "flow/excursion/excursion_outcome.h"

// The message that keeps the hero out of the ruin, or "" when he may go in: ruin 9 opens only
// with ヒカリのイシ in store, worn or placed.
std::string ruinRefusal(int32_t ruin);

// Applies a battle's result in ruin r: a won battle finds the ruin's treasure unless it is
// already in use, and in ruin 9 at stage 15 moves the story on (to the story check, at once).
TExcursionOutcome ruinOutcome(int32_t ruin, THeroBattleResult result);

// The texts of the outcomes (CP932).
std::string lostText(bool please_click);
std::string escapedText(bool please_click);
std::string emptyRuinText();
std::string foundText(int32_t treasure);
