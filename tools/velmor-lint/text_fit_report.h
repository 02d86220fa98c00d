#pragma once
// Reports a text block of a screen that does not show whole, against the table record whose
// text it shows.
#include <string>

#include "gfx/text_fit.h"
#include "text/cp932.h"
#include "velmor-lint/lint_report.h"

// True when the block fits; else one issue: "<file>: entry i (name): <where> ...: why".
inline bool reportTextCut(TLintReport& report, const std::string& file, size_t entry,
                          const std::string& name_cp932, const std::string& where,
                          const TTextBlock& block) {
  const TTextCut cut = blockCut(block);
  if (!cut.cut) return true;
  report.atEntry(
      file, static_cast<int>(entry), toUtf8(name_cp932),
      where + ", line " + std::to_string(cut.line + 1) + ", does not show whole: " + cut.why);
  return false;
}
