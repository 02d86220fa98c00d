#pragma once
// The construction screens' labels and hover lines (CP932). A hover-line table holds the line
// shown while no entry is under the pointer first, then one line per entry.
#include <cstdint>
#include <string>
#include <vector>

const std::vector<std::string>& constructionLabels();  // 7 entries
const std::vector<std::string>& constructionLines();   // 8 lines
const std::vector<std::string>& removalLabels();       // 6 entries
const std::vector<std::string>& placementLabels();     // 6 entries
const std::vector<std::string>& placementLines();      // 7 lines
const std::vector<std::string>& orderLines();          // 7 lines

// The order menu of a monster: the orders its friendship offers, "戻る" in entry 5.
std::vector<std::string> orderLabels(int32_t friendship);

// The closing entries of the lists.
std::string trapClosingLabel();
std::string boxClosingLabel();
std::string monsterClosingLabel();
std::string equipmentClosingLabel();

// The prompts of the map picks.
std::string buildSitePrompt();
std::string corridorFirstPrompt();
std::string corridorSecondPrompt();
std::string dismantlePrompt();
std::string furnishPrompt();
