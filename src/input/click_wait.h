#pragma once
// The wait for "click to go on": a message, a day's results or a raid's box stays until any
// button is released, in the message-click input mode, published for the runner with its text.
#include <string>

#include "gfx/picture.h"

// How the wait keeps the window up to date: shown once before it starts (the menus' boxes), or
// after every step, outlasting a skipped step (the raid's boxes, over a screen that moves on).
enum class TClickWaitShow { Once, EveryStep };

// Waits in steps of 100 ms until a click; false when the program stopped (in Once, also when a
// step was cut short).
bool clickWait(const TPicture& shown, const std::string& text_cp932,
               TClickWaitShow show = TClickWaitShow::Once);
