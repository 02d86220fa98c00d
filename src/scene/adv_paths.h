#pragma once
// Files that a scene names ("@dialog", "@bitmap", "@playsound") are read from the game
// folder only: base_folder + picture_folder + "\" + name.
#include <optional>
#include <string>
#include <vector>

// The folder named by the header line (line 0): its first 10 characters ("@filename" and a
// separator) dropped, and a "\" put in front when missing.
std::string advPictureFolder(const std::vector<std::string>& lines);
// Is picture_folder + "\" + name inside the game folder?
bool advResourceAllowed(const std::string& picture_folder, const std::string& name);
// The game path, or nothing when the folder or the name is absolute, names a drive or climbs
// out with "..".
std::optional<std::string> advResourcePath(const std::string& picture_folder,
                                           const std::string& name);
// Shows what the pack reader shows for a missing file, so a refused name looks like one
// (and says on stderr why it was refused).
void advReportRefused(const std::string& picture_folder, const std::string& name);
