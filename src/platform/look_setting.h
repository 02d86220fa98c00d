#pragma once
// The look of the screens: the classic one, drawn exactly as the game always drew them, or the
// enhanced one (the players' default), which adds information and finish but never changes a
// rule, a random draw or a save. Set by `classic` in settings.toml (true, 1 or yes).
#include <optional>
#include <string>

// Read from the settings once, at the first call; setClassicLook replaces it from then on.
bool classicLook();
void setClassicLook(bool classic);

// The rule on a setting's value, for the tests.
bool classicLookFrom(const std::optional<std::string>& value);
