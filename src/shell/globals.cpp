/*
 * Holds the state the screens share, empty or zero until FormCreate sets it up.
 */
#include "shell/globals.h"

#include "sound/tnoty.h"

bool running = false;
TPicture back_picture;
TPicture base_picture;
TPicture raid_panel_picture;
std::string base_folder;
std::vector<std::string> page_list;
std::array<TRect, 400> cell_bounds{};
std::unique_ptr<Tnoty> sound_player;
