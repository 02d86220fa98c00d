#pragma once
// Plays scenes on the headless backend in a fresh game folder, answering every wait for the
// player from a list of actions, so that no test can hang: with the list used up, the window
// is closed.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "gfx/picture.h"
#include "platform/backends/headless/headless_platform.h"
#include "scene/adv_vars.h"

struct TSceneAction {
  enum class Kind { Click, Move, Close };
  Kind kind = Kind::Click;
  int32_t x = 0, y = 0;
  int64_t at_ms = -1;  // -1: when the scene waits for the player; else this long after the start
};

inline TSceneAction clickWhenAsked(int32_t x = 400, int32_t y = 300) {
  return {TSceneAction::Kind::Click, x, y, -1};
}
inline TSceneAction clickAt(int64_t ms, int32_t x = 400, int32_t y = 300) {
  return {TSceneAction::Kind::Click, x, y, ms};
}
inline TSceneAction closeWhenAsked() { return {TSceneAction::Kind::Close, 0, 0, -1}; }
inline TSceneAction closeAt(int64_t ms) { return {TSceneAction::Kind::Close, 0, 0, ms}; }

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Compiles a UTF-8 scene source into data/<name>.
  void writeScene(const std::string& name, const std::string& source_utf8);
  // A picture pack of BMP entries in data/<name>.
  void writePicturePack(const std::string& name, const std::vector<TPicture>& pictures);
  // Plays label of data/<file> into back and base; answers waits from actions.
  void play(const std::string& file, const std::string& label,
            std::vector<TSceneAction> actions = {});
  std::string gamePathOf(const std::string& file) const;
  // The message boxes shown so far (UTF-8).
  std::vector<std::string> messages() const;

  static TPicture solid(int32_t w, int32_t h, TColor c);

  THeadlessPlatform* hp = nullptr;
  std::string folder;  // the game folder (base_folder)
  TPicture back, base;
  TAdvVars vars;
  uint64_t started_ms = 0, ended_ms = 0;
  size_t actions_left = 0;
  int waits_answered = 0;
};

// Bytes of a 24-bit bottom-up BMP file of the picture.
std::vector<uint8_t> bmpBytes(const TPicture& picture);
