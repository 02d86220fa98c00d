#include "state/state_json.h"

#include "state/game_state.h"
#include "state/record_json.h"

std::string heroJson() { return recordJson(hero); }
std::string stockJson() { return recordJson(stock); }
std::string dungeonJson() { return recordJson(dungeon); }
std::string hutJson() { return recordJson(hut); }
