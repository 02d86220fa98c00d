#pragma once
// The enhanced look's construction texts: the menu's hover lines with what each command costs
// and does, and the map prompts with the price of what is being built.
#include <cstdint>
#include <string>
#include <vector>

// The construction menu's hover lines in the look in force (8 lines, CP932).
const std::vector<std::string>& constructionHoverLines();

// The prompts of the room and corridor picks, with the price in the enhanced look.
std::string buildSitePromptWithPrice(int32_t kind);
std::string corridorPromptWithPrice(const std::string& prompt);
