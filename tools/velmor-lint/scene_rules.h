#pragma once
// The scene-file rules (src/scene/scene_lint.h): every scene the game plays is there, no text
// line would run a command, every jump has its labels, every picture and sound a scene names
// is in its pack. With the content sources given, problems point at the source lines.
#include "velmor-lint/lint_facts.h"
#include "velmor-lint/lint_report.h"

void checkSceneFiles(const TLintInput& in, const TLintFacts& facts, TLintReport& report);
