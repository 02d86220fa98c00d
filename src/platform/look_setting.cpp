/*
 * Decides the look on first use and keeps it in an optional, where empty means undecided.
 * setClassicLook fills the same optional, so calling it first skips the environment and settings
 * altogether.
 */
#include "platform/look_setting.h"

#include <algorithm>
#include <cctype>

#include <cstdlib>

#include "platform/player_settings.h"

namespace {
std::optional<bool>& chosenLook() {
  static std::optional<bool> classic;
  return classic;
}
}  // namespace

bool classicLookFrom(const std::optional<std::string>& value) {
  if (!value) return false;
  std::string v = *value;
  std::transform(v.begin(), v.end(), v.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return v == "true" || v == "1" || v == "yes";
}

bool classicLook() {
  std::optional<bool>& classic = chosenLook();
  // The variable wins; else the settings file as the player's settings read it.
  if (!classic) {
    // Any set value overrides the file: VELMOR_CLASSIC=0 gives false even when settings say
    // classic.
    const char* env = std::getenv("VELMOR_CLASSIC");
    classic = env ? classicLookFrom(std::string(env)) : playerSettings().classic;
  }
  return *classic;
}

void setClassicLook(bool classic) { chosenLook() = classic; }
