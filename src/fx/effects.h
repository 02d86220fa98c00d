#pragma once
// The animated transitions that show a sequence of frames in the window. They pace their
// frames with WaitTime (the mouse handlers in force keep running) unless noted; none of them
// sleeps for real in the headless backend.
#include <cstdint>

#include "gfx/picture.h"

// Slides new_picture into rect of target from one edge (0 top, 1 bottom, 2 left, 3 right) over
// `steps` frames of 10 ms, over what old_picture held in rect. The mouse is off meanwhile.
void bm_slideDraw(const TPicture& new_picture, TPicture& target, int32_t direction, int32_t steps,
                  TRect rect, const TPicture& old_picture);

// Shows picture shifted towards colour and back in 10 ms frames with the mouse off; the
// picture itself is never changed. False when the program stopped.
bool bm_flash(const TPicture& picture, int32_t steps, bool add, TColor colour);

// Shakes the content of rect over the background in 100 ms frames; picture is never changed.
// False when a wait was cut short or the program stopped.
bool bm_quakeDraw(const TPicture& picture, const TPicture& background, int32_t dy, int32_t dx,
                  int32_t count, TRect rect);

// Wipes new_picture into shown in horizontal bands, even bands from the left and odd ones
// from the right. False when the program stopped or `watched` changed; shown is then left
// part-wiped.
bool bm_bandWipe(const TPicture& new_picture, TPicture& shown, const int32_t& watched,
                 int32_t delay, int32_t bands);

// Fades shown to a solid colour and then to new_picture, waiting `delay` after each frame.
// On success shown becomes new_picture; on false (program stopped, `watched` dropped or
// changed) shown is untouched.
bool bm_fadeThrough(TPicture& shown, const TPicture& new_picture, const int32_t& watched,
                    int32_t delay, TColor colour);
