#pragma once
// The battle's own words: the command menu, its hover lines and the lines of the endings.
#include <array>
#include <cstdint>
#include <string>

#include "state/state_records.h"
#include "state/table_records.h"

// The side menu's labels for the hero's SP: the commands he cannot pay for are left empty.
std::array<std::string, 9> battleCommandLabels(int32_t sp);
// Line 0 asks what to do and shows the hero's HP and SP; line i + 1 goes with command i.
std::array<std::string, 9> battleCommandLines(const THeroStatus& hero);

std::string battleAppearsText(const TMonsterData& monster);
std::string battleVictoryText(const TMonsterData& monster);
std::string battleExpText(int32_t gained);
std::string battleDefeatText();
