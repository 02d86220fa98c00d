#include "velmor-lint/table_rules.h"

#include <string>
#include <vector>

#include "platform/files.h"
#include "state/data_tables.h"
#include "state/table_lint.h"

namespace {

// A data folder checked on its own (a pack fixture) may hold no tables at all; with the
// content sources given, or with any table present, all nine must be there and sound.
bool tablesExpected(const TLintInput& in) {
  if (!in.content_dir.empty()) return true;
  for (const auto& t : kDataTables)
    if (fileExists(in.data_dir + "/" + t.stem + ".dat")) return true;
  return false;
}

}  // namespace

void checkDataTables(const TLintInput& in, const TLintFacts&, TLintReport& report) {
  if (!tablesExpected(in)) return;
  std::vector<std::string> errors;
  lintTables(in.data_dir, errors);
  // The checker's errors already name the file and record.
  for (const std::string& e : errors) report.located(e);
}
