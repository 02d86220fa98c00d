#pragma once
// One save played in the runner as far as the save campaign asks: continued from the title,
// the information screens with a few hovered picks, a ruin's battle, construction with a few
// picks, then shop days until a month is settled. Any message box but the broken-save one is a
// failure: the game's internal boxes and the raid's route failures are boxes too.
#include <cstdint>
#include <string>

struct TSavePlay {
  // "played" (a month was settled), "refused" (the slot's broken-save box), "game_over", or
  // "shop_closed" (a room without a way in keeps the shop shut); empty on a failure.
  std::string outcome;
  std::string failure;  // what went wrong, empty when nothing did
  bool information = false, battle = false, construction = false, raid = false, month = false;
};

// Plays save0.dat of game_dir (which holds data/ and the save) with velmor-run.
TSavePlay playSave(const std::string& runner_bin, const std::string& game_dir, uint64_t seed);
