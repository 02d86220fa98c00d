#pragma once
// The page check of the scene checker: every page a scene can draw, followed through its
// jumps, conditions and choices from each scene label, is measured against the text window
// in force with the font in force, by the layout of the command that draws it.
#include <string>
#include <vector>

// lines: a scene file's lines (CP932). Each error is "file:line: what" (UTF-8), on the line
// of the text that does not show whole.
void lintScenePages(const std::string& file, const std::vector<std::string>& lines,
                    std::vector<std::string>& errors);
