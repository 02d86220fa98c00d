#pragma once
// The raid screen's drawing that does not wait: its background with the party's portrait and
// the map, and the side panel with the visitor cards and the room box.
#include <cstdint>

#include "gfx/picture.h"
#include "raid/raid_state.h"

void drawRaidScreen(TPicture& picture, const TRaidState& s);
void drawRaidPanel(TPicture& back, int32_t floor, int32_t slot, const TRaidState& s);

// The figure strip of anim_strips that plays a visitor of the kind.
int32_t visitorStrip(int32_t visitor_kind);
