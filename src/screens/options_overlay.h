#pragma once
// The options screen, opened by the options key at any wait of the game. It lies over what
// the window shows and takes every event while it is open; closing it puts back the picture,
// the wait and the handlers exactly as they were, and the time it was open does not count
// for the waits under it. Each change applies at once and is saved.
void openOptionsOverlay();
