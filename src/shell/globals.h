#pragma once
// The values that live from start-up to close and that every screen shares.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gfx/picture.h"

class Tnoty;

extern bool running;
extern TPicture back_picture;   // every screen draws here; copied to the window at 0,0
extern TPicture base_picture;   // the current screen's clean background
extern TPicture raid_panel_picture;
extern std::string base_folder;  // the current folder at start-up; data paths append "\data\..."
extern std::vector<std::string> page_list;
extern std::array<TRect, 400> cell_bounds;
extern std::unique_ptr<Tnoty> sound_player;

inline constexpr int32_t kClientWidth = 792;
inline constexpr int32_t kClientHeight = 616;
