#pragma once
// A game folder made for a test: data/ with the nine data tables, each empty (last index -1),
// so that the start-up step runs to its end. Removed with the object.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "state/data_tables.h"

class TTestGameFolder {
 public:
  explicit TTestGameFolder(const std::string& tag)
      : path_(std::filesystem::temp_directory_path() /
              ("velmor-game-" + tag + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_ / "data");
    for (const TTableInfo& t : kDataTables)
      writeFileAtomic(gamePath(path_.string(), t.game_path), {0xFF, 0xFF, 0xFF, 0xFF});
  }
  ~TTestGameFolder() { std::filesystem::remove_all(path_); }
  TTestGameFolder(const TTestGameFolder&) = delete;
  TTestGameFolder& operator=(const TTestGameFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& relative) const { return (path_ / relative).string(); }

 private:
  std::filesystem::path path_;
};
