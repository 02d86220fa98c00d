#pragma once
// What the information menu's lists hold.
#include <cstdint>
#include <string>
#include <vector>

// The names of the trap kinds and box kinds held in store (count > 0) and of the treasures in
// use (in store, worn or on show), in table order; the roster's names.
std::vector<std::string> heldTrapNames();
std::vector<std::string> heldBoxNames();
std::vector<std::string> treasureInUseNames();
std::vector<std::string> rosterNames();
