/*
 * Offers the four live records as JSON, both as strings and as named dump sections, and the save
 * image to the runner. The registered callbacks read the globals when called, so they give the
 * state of that moment, not of registration.
 */
#include "state/state_json.h"

#include "platform/runner_hooks.h"
#include "state/game_state.h"
#include "state/record_json.h"
#include "state/save_file.h"

std::string heroJson() { return recordJson(hero); }
std::string stockJson() { return recordJson(stock); }
std::string dungeonJson() { return recordJson(dungeon); }
std::string hutJson() { return recordJson(hut); }

bool registerStateWithRunner() {
  registerDumpSection("hero", [](TJsonWriter& j) { writeRecordJson(j, hero); });
  registerDumpSection("stock", [](TJsonWriter& j) { writeRecordJson(j, stock); });
  registerDumpSection("dungeon", [](TJsonWriter& j) { writeRecordJson(j, dungeon); });
  registerDumpSection("hut", [](TJsonWriter& j) { writeRecordJson(j, hut); });
  registerSaveImage([](std::vector<uint8_t>& image) {
    image = saveImage();
    return true;
  });
  return true;
}
