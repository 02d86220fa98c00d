#pragma once
// End-of-play reports reach the game's thread as events that processMessages hands to the
// sound player. A test may listen in their place; an empty handler gives them back to the
// sound player.
#include <cstdint>
#include <functional>

void setSoundEndedHandler(std::function<void(int32_t channel)> handler);
