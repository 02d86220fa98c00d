#pragma once
// Every card's lines against its area, measured with the screens' own text routines: the
// monster card (and its description) of every monster kind, the room contents screen and the
// placement panel of a room holding each trap, box, treasure and monster. Figures are taken at
// their widest (four digits), since they grow in play; no figure may run under a gauge.
#include "velmor-lint/lint_facts.h"
#include "velmor-lint/lint_report.h"

void checkCards(const TLintInput& in, const TLintFacts& facts, TLintReport& report);
