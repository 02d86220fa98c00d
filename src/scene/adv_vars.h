#pragma once
// The scene variables: the one channel between scenes and the code that calls them. Callers
// write $num variables (and $name, $string) before a scene and read $num0 after it. The record
// lives for the whole run and is never saved.
#include <array>
#include <cstdint>
#include <string>

inline constexpr size_t kAdvTextMax = 20;  // bytes of CP932 a $string or $name holds

struct TAdvVars {
  std::array<int32_t, 10> num{};
  std::array<uint8_t, 10> flag{};
  std::array<std::string, 10> strings;  // CP932, at most kAdvTextMax bytes each
  std::string player_name;              // $name
  int32_t ran = 0;                      // the last number drawn by "@random"
};

extern TAdvVars scene_vars;

// Stores text cut to kAdvTextMax bytes (a two-byte character at the limit may be cut in half).
void advStoreText(std::string& target, const std::string& value);
