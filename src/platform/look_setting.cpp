#include "platform/look_setting.h"

#include <algorithm>
#include <cctype>

#include "platform/settings.h"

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
  if (!classic) classic = classicLookFrom(readSetting("classic"));
  return *classic;
}

void setClassicLook(bool classic) { chosenLook() = classic; }
