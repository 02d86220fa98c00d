#pragma once
// What the excursions' screens share: the destination list, the paged lists' page entries,
// and the close of a step with its message and music.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flow/excursion/excursion_outcome.h"
#include "flow/state_table.h"

// A new destination list of these names (CP932): the labels cleared, page 0.
void startDestinationList(const std::vector<std::string>& names);

// Shows the page in force over base_picture with the descriptions of its entries as the hover
// lines (input mode 4). The choice (an entry, -1 for a right click); nullopt when the program
// stopped.
std::optional<int32_t> waitDestinationList(const std::vector<std::string>& descriptions);

// Turns the page for choices 6 and 7; true when the choice was one of them.
bool turnPage(int32_t choice);

// Shows the outcome's message, brings the town's tune back if it asks for it, and goes on.
TStep finishOutcome(const TExcursionOutcome& outcome);
