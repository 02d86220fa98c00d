#include "velmor-lint/card_rules.h"
#include "velmor-lint/pack_rules.h"
#include "velmor-lint/panel_text_rules.h"
#include "velmor-lint/raid_text_rules.h"
#include "velmor-lint/rule_set.h"
#include "velmor-lint/scene_rules.h"
#include "velmor-lint/sound_rules.h"
#include "velmor-lint/table_facts.h"
#include "velmor-lint/table_rules.h"

// One line per kind of file. The rules of the data tables and of the scene files plug in here
// with their own rule set files (a `gather` that adds to the facts, a `check` with their rules).
const std::vector<TLintRuleSet>& lintRuleSets() {
  static const std::vector<TLintRuleSet> sets = {
      {"table counts", gatherTableFacts, nullptr},
      {"picture packs", nullptr, checkPicturePacks},
      {"sound packs", nullptr, checkSoundPacks},
      {"data tables", nullptr, checkDataTables},
      {"raid introductions", nullptr, checkRaidIntros},
      {"panel texts", nullptr, checkPanelTexts},
      {"cards", nullptr, checkCards},
      {"scene files", nullptr, checkSceneFiles},
  };
  return sets;
}

TLintReport runLint(const TLintInput& in, const std::vector<TLintRuleSet>& sets) {
  TLintReport report;
  TLintFacts facts;
  for (const TLintRuleSet& s : sets)
    if (s.gather) s.gather(in, facts, report);
  for (const TLintRuleSet& s : sets)
    if (s.check) s.check(in, facts, report);
  return report;
}
