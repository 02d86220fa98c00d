#pragma once
// Checks of the six scene files in a data folder: every label the game plays is there, no
// text line would run a command, every jump and choice has its labels, every picture or
// sound a scene names is in its pack, and every page shows whole in its text window. Each
// error is "file:line: what" (UTF-8).
#include <string>
#include <vector>

// data_dir: a host folder (build/game/data). True when nothing was found.
bool lintScenes(const std::string& data_dir, std::vector<std::string>& errors);

// The checks of one scene file's lines (CP932), for the tests and the tool; packs are looked
// up in data_dir. labels: UTF-8 labels the game plays from this file.
void lintSceneLines(const std::string& file, const std::vector<std::string>& lines,
                    const std::vector<std::string>& labels, const std::string& data_dir,
                    std::vector<std::string>& errors);
