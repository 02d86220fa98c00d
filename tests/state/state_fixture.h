/*
 * Gives each state test a new game over small known tables and a scratch folder. SetUp drops the
 * message boxes recorded so far and clears the tables, then fills three monster kinds and room
 * kind 0 before newGame, which reads them. The platform, tables and records are global and outlive
 * a test, so SetUp resets them, while TearDown removes only the folder.
 */
#pragma once
// Shared set-up of the state tests: the headless platform (message boxes are recorded), small
// known tables, and a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backends/headless/headless_platform.h"
#include "platform/platform.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "text/cp932.h"

inline THeadlessPlatform& headless() {
  // Installs on demand and keeps a platform already there. The cast is unchecked, so that one must
  // be headless too.
  if (!platformInstalled()) installPlatform(std::make_unique<THeadlessPlatform>());
  return static_cast<THeadlessPlatform&>(platform());
}

// Two known monster kinds and room kind 0, as newGame reads them.
inline TMonsterData testMonster(uint8_t picture, const char* name, int32_t hp, int32_t feed) {
  TMonsterData m;
  m.picture = picture;
  m.name = sj(name);
  m.description = sj("テスト用の魔物");
  m.hp = m.hp_max = hp;
  m.sp = m.sp_max = 5;
  m.attack = 9;
  m.defence = 3;
  m.speed = 6;
  m.size = 1;
  m.exp = 77;  // a roster copy starts at 0
  m.level = 2;
  m.feed = feed;
  m.friendship = 30;
  m.behaviour = 1;
  m.order = 2;
  return m;
}

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless().clearMessages();
    clearAllTables();
    monster_table[0] = testMonster(0, "ポヨン", 16, 6);
    monster_table[1] = testMonster(1, "ツノネズミ", 17, 4);
    monster_table[2] = testMonster(2, "コボルト", 21, 7);
    room_kind_table[0].width = 5;
    room_kind_table[0].height = 5;
    room_kind_table[0].builds = 3;
    newGame();
    dir_ = std::filesystem::temp_directory_path() /
           ("velmor_state_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The same seed and test name give the same path again, so leftovers of an aborted run go
    // first.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string dir() const { return dir_.string(); }
  size_t boxes() const { return headless().messages().size(); }
  // No box and a box with empty text both give ""; boxes() tells them apart.
  std::string lastBox() const {
    return headless().messages().empty() ? "" : headless().messages().back().text_utf8;
  }

 private:
  std::filesystem::path dir_;
};
