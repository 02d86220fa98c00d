#pragma once
// The keeper who builds, stocks and hunts, and the greedy one who only buys and opens.
#include <memory>
#include <string>

#include "strategy.h"

// The careful keeper reads the game's tables from game_dir/data.
std::unique_ptr<TStrategy> makeCarefulStrategy(const std::string& game_dir);
std::unique_ptr<TStrategy> makeGreedyStrategy();
