/*
 * Reads a script number strictly: the text must be a number to its very end and fit 32 bits, or
 * advParseInt gives nothing and advInt throws.
 */
#include "scene/adv_number.h"

#include <string>

#include "scene/adv_script_error.h"
#include "text/cp932.h"

std::optional<int32_t> advParseInt(std::string_view t) {
  size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  const bool hex = i < t.size() && t[i] == '$';
  if (hex) ++i;
  // Blanks, a sign or "$" with no digit after them are no number.
  if (i >= t.size()) return std::nullopt;
  uint64_t v = 0;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return std::nullopt;
    v = v * (hex ? 16 : 10) + static_cast<uint64_t>(d);
    // Tested at each digit, so v cannot wrap its 64 bits however long the text is.
    if (v > 0xFFFFFFFFull) return std::nullopt;
  }
  if (hex) {
    // Hexadecimal covers the whole 32-bit pattern ($FFFFFFFF is -1).
    const uint32_t bits = static_cast<uint32_t>(negative ? (0u - static_cast<uint32_t>(v)) : v);
    return static_cast<int32_t>(bits);
  }
  // The negative side reaches one further: -2147483648 passes, 2147483648 does not.
  if (negative ? v > 2147483648ull : v > 2147483647ull) return std::nullopt;
  const int64_t s = negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
  return static_cast<int32_t>(s);
}

int32_t advInt(std::string_view text) {
  if (auto v = advParseInt(text)) return *v;
  throw TScriptError(sj("整数ではありません：") + "\"" + std::string(text) + "\"");
}
