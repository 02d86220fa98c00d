#pragma once
// Reads the data tables, when the data folder holds them, into the facts the pack rules need:
// how many box, trap and treasure kinds there are, and which monster, ruin, capture-ground,
// portrait and walking-figure pictures the records name. A table that is missing or broken
// leaves the defaults (the table rules report it).
#include "velmor-lint/lint_facts.h"
#include "velmor-lint/lint_report.h"

void gatherTableFacts(const TLintInput& in, TLintFacts& facts, TLintReport& report);
