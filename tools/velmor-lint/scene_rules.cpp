/*
 * Runs the scene checker over the data folder and passes on its errors, moving their place to the
 * source file when a content folder is given.
 */
#include "velmor-lint/scene_rules.h"

#include <string>
#include <vector>

#include "scene/scene_lint.h"

void checkSceneFiles(const TLintInput& in, const TLintFacts&, TLintReport& report) {
  std::vector<std::string> errors;
  lintScenes(in.data_dir, errors);
  for (std::string e : errors) {
    // A scene file's lines are its source's lines, so "data/x.adv:N" is "scenes/x.txt:N".
    const std::string prefix = in.data_dir + "/";
    // dot + 4 skips ".adv" but keeps the colon, so with folders d and c "d/op.adv:12: x" becomes
    // "c/scenes/op.txt:12: x". An error of another form passes unchanged.
    const size_t dot = e.find(".adv:");
    if (!in.content_dir.empty() && e.rfind(prefix, 0) == 0 && dot != std::string::npos)
      e = in.content_dir + "/scenes/" + e.substr(prefix.size(), dot - prefix.size()) + ".txt" +
          e.substr(dot + 4);
    report.located(e);
  }
}
