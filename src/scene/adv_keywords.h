#pragma once
// The keywords of the dispatch table in the order the line loop tests them, and whether each
// must begin the line. The lint reads them too, without linking the commands.
#include <array>
#include <string_view>

struct TAdvKeyword {
  std::string_view keyword;
  bool at_start;  // false: the keyword may stand anywhere in the line
};

inline constexpr std::array<TAdvKeyword, 26> kAdvKeywords{{
    {"@wait", true},         {"@dialog", false},    {"@drawbmp", false},
    {"@getbackbmp", false},  {"@setbackbmp", false}, {"@fillcolor", false},
    {"@bitmap", false},      {"@bmp_cr", false},    {"@bmpchange", false},
    {"@bmpturn", false},     {"@scenechange1", false}, {"@scenechange2", false},
    {"@bmpshow1", false},    {"@bmpflash1", false}, {"@font", false},
    {"@outstring", false},   {"@orderstring", false}, {"//", true},
    {"@strslide", true},     {"@playsound", true},  {"@stopsound", true},
    {"@hen", true},          {"@random", true},     {"@goto", true},
    {"@if", true},           {"@select", true},
}};

// Entries 2..17 of the table (1-based) are found anywhere in a line, so a text line must
// not hold them.
inline constexpr size_t kFirstAnywhere = 1, kLastAnywhere = 16;  // 0-based, inclusive

inline bool advMatches(const TAdvKeyword& k, std::string_view line) {
  return k.at_start ? line.substr(0, k.keyword.size()) == k.keyword
                    : line.find(k.keyword) != std::string_view::npos;
}
