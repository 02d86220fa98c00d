/*
 * Cuts a command line into fields and reads them by 1-based number, turning an absent field into a
 * script error.
 */
#include "scene/adv_split.h"

#include "scene/adv_number.h"
#include "scene/adv_script_error.h"
#include "text/cp932.h"

int32_t ADVsplit(std::vector<std::string>& list, const std::string& separator,
                 const std::string& text) {
  list.clear();
  std::string rest = text;
  // An empty separator would match at 0 for ever and erase nothing, so the text then stays one
  // field.
  if (!separator.empty()) {
    size_t at;
    while ((at = rest.find(separator)) != std::string::npos) {
      list.push_back(rest.substr(0, at));
      rest.erase(0, at + separator.size());
    }
  }
  list.push_back(rest);
  return static_cast<int32_t>(list.size());
}

const std::string& advField(const std::vector<std::string>& fields, size_t n) {
  // Zero is refused too, since n - 1 would wrap to a huge index.
  if (n == 0 || n > fields.size())
    throw TScriptError(sj("項目が足りません（") + std::to_string(n) + sj("番目の項目がありません）"));
  return fields[n - 1];
}

int32_t advFieldInt(const std::vector<std::string>& fields, size_t n) {
  return advInt(advField(fields, n));
}

// The length test comes first because substr throws when n lies beyond the end.
std::string advDropFront(const std::string& s, size_t n) { return n >= s.size() ? "" : s.substr(n); }
