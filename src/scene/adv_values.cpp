/*
 * Looks up variable terms and replaces variable names inside text. advSubstitute finds a name,
 * cuts out the piece with its digit and lets advTermValue supply the value, so the digit check is
 * the same on both paths.
 */
#include "scene/adv_values.h"

#include <array>
#include <string_view>

#include "scene/adv_number.h"
#include "scene/adv_script_error.h"
#include "text/cp932.h"

namespace {

size_t varNumber(std::string_view digits) {
  // The rest of the term must be exactly one digit: "$num12" leaves "12" and throws, and a bare
  // "$num" leaves nothing and throws too.
  if (digits.size() != 1 || digits[0] < '0' || digits[0] > '9')
    throw TScriptError(sj("変数の番号は0～9の1桁です：") + "\"" + std::string(digits) + "\"");
  return static_cast<size_t>(digits[0] - '0');
}

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Substitution rounds before a line is taken to loop for ever (a value naming itself).
constexpr int kMaxRounds = 256;

}  // namespace

std::string advTermValue(const TAdvVars& v, const std::string& term) {
  const std::string_view t = term;
  if (startsWith(t, "$string")) return v.strings[varNumber(t.substr(7))];
  if (startsWith(t, "$name")) return v.player_name;
  if (startsWith(t, "$num")) return std::to_string(v.num[varNumber(t.substr(4))]);
  if (startsWith(t, "$flag")) return v.flag[varNumber(t.substr(5))] != 0 ? "1" : "0";
  if (startsWith(t, "$ran")) return std::to_string(v.ran);
  return term;
}

int32_t advTermInt(const TAdvVars& vars, const std::string& term) {
  return advInt(advTermValue(vars, term));
}

std::string advSubstitute(const TAdvVars& v, std::string line) {
  struct TName {
    std::string_view name;
    size_t length;  // characters replaced, the digit included
  };
  // Each round searches from the top of this table, so all $name go before the first $string.
  // Fixed lengths make "$num12" in a line the value of $num1 followed by "2".
  static constexpr std::array<TName, 4> kOrder{
      {{"$name", 5}, {"$string", 8}, {"$num", 5}, {"$ran", 4}}};
  for (int round = 0;; ++round) {
    size_t at = std::string::npos;
    const TName* found = nullptr;
    for (const TName& n : kOrder) {
      at = line.find(n.name);
      if (at != std::string::npos) {
        found = &n;
        break;
      }
    }
    if (!found) return line;
    // Inserted values are searched again, so a value may itself hold names. 256 replacements are
    // allowed per line; a name still found after them throws.
    if (round >= kMaxRounds)
      throw TScriptError(sj("変数の置き換えが終わりません（値が変数名を含んでいます）"));
    const std::string piece = line.substr(at, found->length);
    // Uses piece.size() because a name at the end of the line may be shorter than its table
    // length.
    line.replace(at, piece.size(), advTermValue(v, piece));
  }
}
