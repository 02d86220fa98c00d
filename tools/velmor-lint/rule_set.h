#pragma once
// A rule set checks one kind of file. `gather` runs first for every rule set and may fill in
// the shared facts (counts from the tables, entries named by scenes); `check` then reports
// what is wrong. Either may be null.
#include <vector>

#include "velmor-lint/lint_facts.h"
#include "velmor-lint/lint_report.h"

struct TLintRuleSet {
  const char* name;
  void (*gather)(const TLintInput& in, TLintFacts& facts, TLintReport& report);
  void (*check)(const TLintInput& in, const TLintFacts& facts, TLintReport& report);
};

// Every rule set, in the order they run (rule_sets.cpp).
const std::vector<TLintRuleSet>& lintRuleSets();

// Runs every rule set over the input and gives what they found.
TLintReport runLint(const TLintInput& in, const std::vector<TLintRuleSet>& sets = lintRuleSets());
