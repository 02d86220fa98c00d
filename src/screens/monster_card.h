#pragma once
// The card of one monster of a monster list: its picture, HP and SP gauges and figures in the
// central panel, its description in the message panel.
#include <cstdint>
#include <string>

#include "gfx/picture.h"
#include "gfx/text_block.h"
#include "state/table_records.h"

// Which monster entry e of the page in force shows: the roster index, or hut.count and above
// for the spare kind; -1 when nothing is shown. waiting_only counts only monsters that lie in
// no room.
int32_t monsterCardIndex(int32_t entry, bool waiting_only);

// The card's text for a monster; status is the word after the name ("" or "　：▼配置中"...).
std::string monsterCardText(const TMonsterData& m, const std::string& status);

// The card's lines as the card draws them (font, area, and the two gauges beside them), and
// the description in the message panel.
TTextBlock monsterCardBlock(const TMonsterData& m, const std::string& status);
TTextBlock monsterCardDescription(const TMonsterData& m);

// Restores the card area from base, clears the message panel, and for entries 0..5 draws the
// card (input modes 11, 13 and 14).
void drawMonsterCard(TPicture& picture, const TPicture& base, int32_t entry, bool waiting_only,
                     int32_t spare_kind);
