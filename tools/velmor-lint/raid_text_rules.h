#pragma once
// The raid's introduction of a party (its name and description) is drawn line by line into the
// raid's message box without wrapping: every line must fit the box's width.
#include "velmor-lint/lint_facts.h"
#include "velmor-lint/lint_report.h"

void checkRaidIntros(const TLintInput& in, const TLintFacts& facts, TLintReport& report);
