#pragma once
// The tables' texts against the panels that show them, measured with the screens' own text
// routines and fonts: the catalog panels of boxes, traps and treasures, the mentor's knowledge
// panel and the construction screen's room-kind panel, the side menu's labels, and the
// destinations' descriptions in the message panel. Numbers are taken at their widest.
#include "velmor-lint/lint_facts.h"
#include "velmor-lint/lint_report.h"

void checkPanelTexts(const TLintInput& in, const TLintFacts& facts, TLintReport& report);
