#pragma once
// Values of terms and the substitution of variable names in text.
#include <cstdint>
#include <string>

#include "scene/adv_vars.h"

// A term's value: the text itself unless it begins with "$string"n, "$name", "$num"n, "$flag"n
// or "$ran". A variable number that is not one digit 0..9 is a script error.
std::string advTermValue(const TAdvVars& vars, const std::string& term);
// The same, read as an integer (script error when it is not one).
int32_t advTermInt(const TAdvVars& vars, const std::string& term);
// Replaces $name, $string n, $num n and $ran anywhere in a line until none is left.
// $flag is not replaced.
std::string advSubstitute(const TAdvVars& vars, std::string line);
