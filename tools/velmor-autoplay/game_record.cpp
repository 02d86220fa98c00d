/*
 * Manages the two files kept for a recorded game. prepareRecordFolder() proves the folder usable,
 * open() clears the old save and starts the script, and close() checks both files once the runner
 * has finished. The seed set in open() names both files, so it has to come before saveCommand() or
 * close(). Failures return false with the reason in `why`.
 */
#include "game_record.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

bool prepareRecordFolder(const std::string& dir, std::string& why) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    why = "cannot create the record folder " + dir + ": " + ec.message();
    return false;
  }
  if (!fs::is_directory(dir, ec)) {
    why = "the record folder " + dir + " is not a folder";
    return false;
  }
  // Permissions alone do not tell (a read-only mount, root, ACLs): try a file.
  const std::string probe = (fs::path(dir) / ".velmor-autoplay-probe").string() + "." +
                            std::to_string(static_cast<long>(::getpid()));
  std::ofstream out(probe, std::ios::binary);
  // Taken at once, since a later call may change errno before the message is built.
  const int err = errno;
  if (!out) {
    why = "cannot write into the record folder " + dir + ": " + std::strerror(err);
    return false;
  }
  out.close();
  fs::remove(probe, ec);
  return true;
}

bool TGameRecord::open(const std::string& dir, uint64_t seed, const std::string& strategy,
                       std::string& why) {
  dir_ = dir;
  // Needed before saveName() below: seed 7 gives seed-7.sav.
  seed_ = seed;
  const std::string stem = "seed-" + std::to_string(seed);
  script_path_ = (fs::path(dir) / (stem + ".txt")).string();
  std::error_code ec;
  // Removing a file that does not exist sets no error, so a first recording passes here.
  fs::remove(fs::path(dir) / saveName(), ec);
  if (ec) {
    why = "cannot replace " + (fs::path(dir) / saveName()).string() + ": " + ec.message();
    return false;
  }
  script_.open(script_path_, std::ios::binary | std::ios::trunc);
  const int err = errno;
  if (!script_) {
    why = "cannot write " + script_path_ + ": " + std::strerror(err);
    return false;
  }
  // Comments only: the replay runs exactly the lines the runner was sent.
  script_ << "# velmor-autoplay --strategy " << strategy << ", seed " << seed << "\n"
          << "# replay: velmor-run --game-dir GAME --script " << stem << ".txt\n"
          << "# it writes " << saveName() << " into the folder velmor-run is started in\n";
  return true;
}

bool TGameRecord::close(std::string& why) {
  script_.close();
  // One test covers the whole script: an earlier failed write leaves the stream in a failed state,
  // and close() adds a failure of the last flush.
  if (!script_) {
    why = "cannot write " + script_path_;
    return false;
  }
  std::error_code ec;
  const fs::path save = fs::path(dir_) / saveName();
  if (!fs::is_regular_file(save, ec)) {
    why = "the runner wrote no " + save.string();
    return false;
  }
  return true;
}
