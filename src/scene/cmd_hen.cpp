// "@hen": assignment to $num, $flag, $string or $name, evaluated strictly left to right.
#include <cstdint>
#include <vector>

#include "scene/adv_commands.h"
#include "scene/adv_number.h"
#include "scene/adv_script_error.h"
#include "scene/adv_split.h"
#include "scene/adv_state.h"
#include "scene/adv_values.h"
#include "text/cp932.h"

namespace {

bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// "@hen $num3 =": drop the prefix, then the separator after the digit; one digit must remain.
size_t targetNumber(const std::string& left, size_t prefix) {
  std::string rest = advDropFront(left, prefix);
  if (rest.size() >= 2) rest.erase(1, 1);
  const auto n = advParseInt(rest);
  if (!n || *n < 0 || *n > 9)
    throw TScriptError(sj("変数の番号は0～9の1桁です：") + "\"" + rest + "\"");
  return static_cast<size_t>(*n);
}

bool isOperator(const std::string& t) {
  return t == "+" || t == "-" || t == "*" || t == "div" || t == "mod";
}

// 32-bit arithmetic that wraps like the machine's, with division by zero refused.
int32_t apply(int32_t a, const std::string& op, int32_t b) {
  const int64_t x = a, y = b;
  int64_t r;
  if (op == "+") r = x + y;
  else if (op == "-") r = x - y;
  else if (op == "*") r = x * y;
  else {
    if (y == 0) throw TScriptError(sj("0で割ろうとしています（") + op + "）");
    r = op == "div" ? x / y : x % y;
  }
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(r)));
}

void assignText(std::string& target, const std::vector<std::string>& tokens, const TAdvVars& v) {
  for (size_t i = 0; i < tokens.size();) {
    if (tokens[i] == "+") {
      if (i + 1 >= tokens.size()) return;
      advStoreText(target, target + advTermValue(v, tokens[i + 1]));
      i += 2;
    } else {
      advStoreText(target, advTermValue(v, tokens[i]));
      ++i;
    }
  }
}

// Walks the tokens; literal_operands: $flag targets read every operand as a plain integer.
// Gives false when an operator is the last token.
bool evaluate(int32_t& value, const std::vector<std::string>& tokens, const TAdvVars& v,
              bool literal_operands) {
  auto operand = [&](const std::string& t) {
    return literal_operands ? advInt(t) : advTermInt(v, t);
  };
  for (size_t i = 0; i < tokens.size();) {
    if (isOperator(tokens[i])) {
      if (i + 1 >= tokens.size()) return false;
      value = apply(value, tokens[i], operand(tokens[i + 1]));
      i += 2;
    } else {
      value = operand(tokens[i]);
      ++i;
    }
  }
  return true;
}

}  // namespace

bool advHen(std::string& s) {
  TAdvVars& v = *adv.vars;
  std::vector<std::string> sides;
  ADVsplit(sides, "=", s);
  if (sides.size() < 2) throw TScriptError(sj("「=」がありません"));
  const std::string& left = sides[0];
  std::vector<std::string> tokens;
  ADVsplit(tokens, ",", sides[1]);

  if (startsWith(left, "@hen $string") || startsWith(left, "@hen $name")) {
    if (left.find("$name") != std::string::npos) {
      assignText(v.player_name, tokens, v);
    } else {
      assignText(v.strings[targetNumber(left, 12)], tokens, v);
    }
  } else if (startsWith(left, "@hen $num")) {
    int32_t& target = v.num[targetNumber(left, 9)];
    evaluate(target, tokens, v, false);
  } else if (startsWith(left, "@hen $flag")) {
    const size_t n = targetNumber(left, 10);
    int32_t work = 0;
    if (evaluate(work, tokens, v, true)) v.flag[n] = static_cast<uint8_t>(work & 0xFF);
  } else {
    throw TScriptError(sj("代入先の変数がありません（$num, $flag, $string, $name）"));
  }
  return true;
}
