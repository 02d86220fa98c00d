#pragma once
// Parameter fields of a command line.
#include <cstdint>
#include <string>
#include <vector>

// Splits text at every separator; a text ending with the separator gives an empty last field
// and an empty text one empty field. Nothing is trimmed. Returns the count.
int32_t ADVsplit(std::vector<std::string>& list, const std::string& separator,
                 const std::string& text);

// Field n (1-based) of a split line; a missing field is a script error.
const std::string& advField(const std::vector<std::string>& fields, size_t n);
int32_t advFieldInt(const std::vector<std::string>& fields, size_t n);
// Removes up to n leading characters (bytes).
std::string advDropFront(const std::string& s, size_t n);
