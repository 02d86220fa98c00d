#pragma once
// Damaged scene files played, not only decoded: each through the scene interpreter on the
// headless backend, with clicks all over the window (so that waits, choices and typed text
// go on) and, after a budget of virtual time, the window closed. The interpreter may refuse or
// end a scene anywhere; it must not crash, must end once the window closes, and must leave the
// game as a scene finds it. Stand-in packs give the pictures and sounds scenes name.
#include <cstdint>
#include <string>
#include <vector>

class TScenePlayer {
 public:
  // Makes scratch_dir/data with the stand-in packs; scenes are played from there.
  explicit TScenePlayer(const std::string& scratch_dir);

  // A scene file's bytes worth playing: text, choices, jumps, pictures, effects and sound.
  static std::vector<uint8_t> goodScene();

  // Writes `bytes` as the scene file and plays `label` in it; what went wrong, or empty.
  std::string play(const std::vector<uint8_t>& bytes, const std::string& label_cp932);
  // The message boxes of the last play (UTF-8).
  const std::vector<std::string>& lastBoxes() const { return last_boxes_; }

 private:
  std::string dir_;
  std::vector<std::string> last_boxes_;
};
