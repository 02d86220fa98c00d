#pragma once
// A frame that an effect has put off drawing, because nobody may ever look at it: headless
// play skips the frames that only pass time. The headless backend draws it before anything
// can see it: a read of the window's frame, or an event handed to the game's handlers.
#include <functional>

// Replaces the frame put off before (its drawer knows that the new one covers it).
void setPendingFrame(std::function<void()> draw);
void clearPendingFrame();
// Draws the frame put off, if any, and forgets it.
void drawPendingFrame();
