#pragma once
// The four game-state records as JSON objects (the runner's dump): every field under the
// name the game uses, texts in UTF-8.
#include <string>

std::string heroJson();
std::string stockJson();
std::string dungeonJson();
std::string hutJson();
