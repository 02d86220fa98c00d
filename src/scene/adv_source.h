#pragma once
// Scene sources (UTF-8, as authors write them) to scene files and back, for velmor-adv and
// the checks. Line breaks are kept as written, so decompiling and compiling again gives the
// same bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// error gets "N: reason" (N the 1-based line) when a character has no CP932 form or the
// source holds a NUL byte.
bool advCompileSource(std::string_view utf8, std::vector<uint8_t>& stored, std::string& error);
bool advDecompile(const std::vector<uint8_t>& stored, std::string& utf8, std::string& error);
