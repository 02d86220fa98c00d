#pragma once
// End-of-play reports reach the game's thread as events that processMessages hands to the
// sound player through this hook (it registers itself when it is created).
#include <cstdint>
#include <functional>

void setSoundEndedHandler(std::function<void(int32_t channel)> handler);
