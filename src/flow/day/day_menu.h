#pragma once
// The top of a day: the status screen and the day menu's nine activities.
#include <cstdint>
#include <string>
#include <vector>

#include "flow/main_states.h"

// The nine labels of the day menu and the hero's ten hover lines (line 0 with no entry under
// the pointer), CP932.
const std::vector<std::string>& dayMenuLabels();
const std::vector<std::string>& dayMenuLines();
// The enhanced look's lines: each with what the entry costs (SP, 円) and does under it.
const std::vector<std::string>& dayMenuCostLines();
// The lines of the look in force.
const std::vector<std::string>& dayMenuHoverLines();
// "＞ロスカル\rおいおい、スタミナ切れだ・・・"
std::string staminaOutText();

// The stamina rule: with no SP left the first five activities (and a right click, -1) are
// refused; with one SP the treasure hunt and the capture too.
bool staminaRefuses(int32_t sp, int32_t choice);

// Where a day-menu choice leads: the state of the activity, or the day menu itself (10) for a
// right click.
TMainState dayMenuNextState(int32_t choice);

// The information menu's labels: four lists in entries 0..3 and "戻る" in entry 8.
void setInformationLabels();
