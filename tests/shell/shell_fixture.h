#pragma once
// A headless platform and a game folder with the nine (empty) data tables as the current
// folder, so that the start-up step runs as in the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "input/waits.h"
#include "platform/backends/headless/headless_platform.h"
#include "shell/main_window.h"
#include "support/game_folder.h"

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto p = std::make_unique<THeadlessPlatform>();
    hp = p.get();
    installPlatform(std::move(p));
    before = std::filesystem::current_path();
    std::filesystem::current_path(game.path());
  }
  void TearDown() override {
    if (running) FormClose();
    std::filesystem::current_path(before);
  }
  THeadlessPlatform* hp = nullptr;
  TTestGameFolder game{"shell"};
  std::filesystem::path before;
};
