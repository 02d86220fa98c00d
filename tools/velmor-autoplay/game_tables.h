#pragma once
// The game's own data tables, read from the game folder the runner plays in, so that a strategy
// can weigh prices, find rates and monsters as a player reading the catalogues would.
#include <string>

#include "state/data_tables.h"

// Loads the nine tables from game_dir/data; false when one cannot be read.
bool loadGameTables(const std::string& game_dir);

// A table entry's name in UTF-8, as the dumps label it.
template <class R>
std::string nameOf(const R& record);
