#pragma once
// What the headless runner can see of the game beyond the shared globals. Each subsystem adds
// its part: a dump section (hero, stock, dungeon, hut, scene_vars...), the save image, the
// sounds it starts. The game itself never reads any of this.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json_writer.h"

// A section writes one JSON value (usually an object) under its name in every dump. Register
// once, for instance from a static object in a source file the game always links; a second
// registration under the same name replaces the first.
// A section with `shown` appears only while it says so (a battle's section while a battle runs).
using TDumpSection = std::function<void(TJsonWriter&)>;
void registerDumpSection(const std::string& name, TDumpSection write,
                         std::function<bool()> shown = {});
const std::vector<std::pair<std::string, TDumpSection>>& dumpSections();
// False for a registered section whose `shown` says it is out of the dump now.
bool dumpSectionShown(const std::string& name);

// Builds the save-file image of the live game records (the runner's "save FILE").
using TSaveImageWriter = std::function<bool(std::vector<uint8_t>& image)>;
void registerSaveImage(TSaveImageWriter write);
const TSaveImageWriter& saveImageWriter();

// The sound player reports every play it starts; the runner and tests listen.
struct TSoundNote {
  std::string pack_path;  // CP932 game path, as the caller gave it
  int32_t entry = 0;
  int32_t loop = 0;
};
void noteSoundStarted(const std::string& pack_path_cp932, int32_t entry, int32_t loop);
void setSoundObserver(std::function<void(const TSoundNote&)> observer);
