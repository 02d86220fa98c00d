#pragma once
// Where the game reads its data and writes its saves. From the build's game folder (or any
// folder with a data/ that a player starts it in) both are that folder, as always. An installed
// game (<prefix>/bin/velmor) started elsewhere reads <prefix>/share/velmor, which is usually
// not the player's to write: the saves then go to $XDG_DATA_HOME/velmor.
#include <string>

// The folder of the running program file; empty when unknown.
std::string programFolder();

struct TBaseFolder {
  std::string path;
  bool installed = false;  // the data installed beside the program, not a folder of the player's
};

// `current` when it holds a data/ folder; else <program_folder>/../share/velmor when that
// does; else `current`, whose loaders then report what is missing.
TBaseFolder findBaseFolder(const std::string& current, const std::string& program_folder);

// The base folder when it is the player's and writable; else $XDG_DATA_HOME/velmor
// ($HOME/.local/share/velmor when unset or not absolute), created when missing. An installed
// data folder is never written to, even by a user who may (root, a prefix in the home). The
// base folder too when the user folder cannot be made: a save then fails with the game's box.
std::string chooseSaveFolder(const TBaseFolder& base);

// The save folder chosen at start-up for `for_base`.
void setSaveFolder(const std::string& for_base, const std::string& folder);
// The folder the slots' files are in: the one chosen for the current base_folder, else
// base_folder itself (the runner's tests and tools set only base_folder).
const std::string& saveFolder();
