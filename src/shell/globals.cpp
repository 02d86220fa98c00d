#include "shell/globals.h"

bool running = false;
TPicture back_picture;
TPicture base_picture;
TPicture raid_panel_picture;
std::string base_folder;
std::vector<std::string> page_list;
std::array<TRect, 400> cell_bounds{};
// PENDING(sound player): `std::unique_ptr<Tnoty> sound_player;` is defined here as soon as the
// sound player is in the build (its destructor must be linkable).
