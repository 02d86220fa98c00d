#pragma once
// The walk's rules: the dice drawn before its scene, and what the outcome the scene chose does.
#include <cstdint>

// The walk's percentage for a draw d of Random(160): 79 - d, with 0 turned into 80.
int32_t walkPercent(int32_t draw);
// The percentage of a maximum in points, to the nearest integer with halves to even.
int32_t walkPoints(int32_t maximum, int32_t percent);

// Draws the dice into scene_vars: $num0 which walk (0..2), $num1 HP (0) or SP (1) with
// $string0 "HP" or "SP", $num2 the points won or lost, $num3 money (10..99), $num4 hp,
// $num5 sp, $num6 experience (10..39), $num7..$num9 0.
void rollWalk();

// Applies the outcome the scene left in $num9: 0 rest, 1 training, 2 the market; any other
// value does nothing. Costs one SP except in training, which costs $num8.
void applyWalkOutcome();
