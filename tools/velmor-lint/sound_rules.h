#pragma once
// The sound-pack rules: every music and effect entry the game plays is present and of the
// kind its player needs, and no entry of either pack has an extension the player cannot play.
#include <string>
#include <vector>

#include "velmor-lint/lint_facts.h"
#include "velmor-lint/lint_report.h"

struct TSoundUse {
  const char* pack;  // game path: kMusicPack or kEffectsPack
  std::vector<int> entries;
  std::vector<const char*> extensions;  // what these entries may be
  const char* what;
};

const std::vector<TSoundUse>& soundUses();

void checkSoundPacks(const TLintInput& in, const TLintFacts& facts, TLintReport& report);
