#pragma once
// The keeper who uses the whole game: the careful keeper's first floor, then stairs, larger
// room kinds on the second and third floors, monster orders and a treasure worn by the hero.
#include <memory>
#include <string>

#include "strategy.h"

// Reads the game's tables from game_dir/data, as the careful keeper does.
std::unique_ptr<TStrategy> makeBuilderStrategy(const std::string& game_dir);
