#pragma once
// Mutants of a real save, for the save campaign: a few of its numbers set to edge values (the
// ends of 32 bits, the ends of the ranges the game computes in, picture numbers past a pack,
// none), a few bytes changed, a grid cell or a room's link changed. Every mutant keeps the
// save's size, so that it reaches the checks and, when they let it through, the game.
#include <cstdint>
#include <vector>

#include "velmor-fuzz/fuzz_inputs.h"

std::vector<uint8_t> mutateSave(const std::vector<uint8_t>& save, TFuzzInputs& in);
