#pragma once
// The data tables' own rules (references between tables, value ranges, texts, the story's
// treasures), run by the state code's checker on the tables in the data folder.
#include "velmor-lint/lint_facts.h"
#include "velmor-lint/lint_report.h"

void checkDataTables(const TLintInput& in, const TLintFacts& facts, TLintReport& report);
