#pragma once
// A game folder of one game's own: the real game's data linked in, no saves. A player that
// saves and loads (the random one) plays in one, so that games played at once, and the replays
// of a found fault, never read each other's saves.
#include <string>

class TPrivateGameFolder {
 public:
  // Links `game_dir`/data into a new folder under the temporary folder; path() is empty when
  // that failed.
  explicit TPrivateGameFolder(const std::string& game_dir);
  ~TPrivateGameFolder();
  TPrivateGameFolder(const TPrivateGameFolder&) = delete;
  TPrivateGameFolder& operator=(const TPrivateGameFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
