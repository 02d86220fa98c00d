/*
 * Builds a temporary folder holding a link to the game's data and removes it with the object;
 * `path_` is set last, so it stays empty when a step fails.
 */
#include "private_game_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

TPrivateGameFolder::TPrivateGameFolder(const std::string& game_dir) {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "velmor-autoplay-XXXXXX").string();
  if (ec) return;
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) return;
  const std::string folder = name.data();
  // Absolute, as a relative target would be looked up from the new folder.
  fs::create_directory_symlink(fs::absolute(fs::path(game_dir) / "data"), fs::path(folder) / "data",
                               ec);
  if (ec) {
    fs::remove_all(folder, ec);
    return;
  }
  path_ = folder;
}

TPrivateGameFolder::~TPrivateGameFolder() {
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);  // the link goes, not the data it points to
}
