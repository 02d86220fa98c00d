#pragma once
// Numbers in scene scripts: optional leading blanks, an optional sign, then decimal digits or
// "$" and hexadecimal digits; nothing may follow.
#include <cstdint>
#include <optional>
#include <string_view>

std::optional<int32_t> advParseInt(std::string_view text);
// The same, throwing TScriptError when the text is not a number.
int32_t advInt(std::string_view text);
