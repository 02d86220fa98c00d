#pragma once
// The four game-state records as JSON objects (the runner's dump): every field under the
// name the game uses, texts in UTF-8.
#include <string>

std::string heroJson();
std::string stockJson();
std::string dungeonJson();
std::string hutJson();

// Registers the dump sections "hero", "stock", "dungeon" and "hut" and the save image with
// the runner's hooks. Gives true; run once from a static initialiser of the game state.
bool registerStateWithRunner();
