#pragma once
// What --record DIR keeps of one game: seed-N.txt, every line sent to the runner, and
// seed-N.sav, the save image the runner writes at the end. The runner is started in DIR, so the
// relative "save seed-N.sav" of the script lands there; a replay of the script writes its own
// seed-N.sav into the folder that replay is started in, ready to compare with the recorded one.
// The script keeps its "dump -" lines: they only print, and with them the replay reads exactly
// the lines the runner read, and prints the JSON of every wait the balance player judged.
#include <cstdint>
#include <fstream>
#include <string>

// Creates DIR when missing and checks that files can be written in it.
bool prepareRecordFolder(const std::string& dir, std::string& why);

class TGameRecord {
 public:
  // Opens DIR/seed-N.txt afresh and removes an old DIR/seed-N.sav, so that a save the runner
  // failed to write is not mistaken for this game's. DIR must be absolute.
  bool open(const std::string& dir, uint64_t seed, const std::string& strategy, std::string& why);
  // Where the runner starts, so that the relative file of saveCommand() lands beside the script.
  const std::string& folder() const { return dir_; }
  // "save seed-N.sav": relative, so that the recorded script replays anywhere.
  std::string saveCommand() const { return "save " + saveName(); }
  std::ostream& script() { return script_; }
  // After the game: the script written whole and the runner's save there.
  bool close(std::string& why);

 private:
  std::string saveName() const { return "seed-" + std::to_string(seed_) + ".sav"; }
  std::string dir_, script_path_;
  uint64_t seed_ = 0;
  std::ofstream script_;
};
