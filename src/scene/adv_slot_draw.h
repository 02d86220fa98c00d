#pragma once
// Drawing a slot: its picture stretched to its rect with its opacity and key.
#include "gfx/picture.h"
#include "scene/adv_state.h"

void advBlendSlot(const TPictureSlot& slot, TPicture& target);
// The message box (slot -1) at text_rect; nothing while this scene has not made one.
void advBlendDialog(TPicture& target);
