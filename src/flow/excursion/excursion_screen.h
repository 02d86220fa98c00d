#pragma once
// What the excursions' screens share: the destination list and the close of a step with its
// message and music.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flow/excursion/excursion_outcome.h"
#include "flow/state_table.h"

// A new destination list of these names (CP932): the labels cleared, page 0.
void startDestinationList(const std::vector<std::string>& names);

// The given text of the table rows that listed names, in its order.
template <class TRow, size_t N>
std::vector<std::string> listedTexts(const std::vector<int32_t>& listed,
                                     const std::array<TRow, N>& table, std::string TRow::*text) {
  std::vector<std::string> out;
  for (int32_t k : listed) out.push_back(table[static_cast<size_t>(k)].*text);
  return out;
}

// What the player did at a destination list: chose the destination (a table index of listed),
// took the way back, or nothing that leaves the list (a page turned, a right click, a stop).
struct TDestinationPick {
  enum class What { Again, Back, Chosen };
  What what = What::Again;
  int32_t destination = -1;
};

// Shows the page in force over base_picture with the descriptions of its entries as the hover
// lines (input mode 4), and waits for the player.
TDestinationPick pickDestination(const std::vector<int32_t>& listed,
                                 const std::vector<std::string>& descriptions);

// Shows the outcome's message, brings the town's tune back if it asks for it, and goes on.
TStep finishOutcome(const TExcursionOutcome& outcome);
