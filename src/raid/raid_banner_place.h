#pragma once
// Where the raid's banners stand. The classic look keeps them in their fixed box; the enhanced
// look moves that box, same size, to where it hides no room of the floor being shown, so the
// rooms by the entrance stay in sight as the party arrives.
#include <span>

#include "gfx/picture.h"

TRect raidBannerBox();

// The rule on given room rectangles: the box of the banner's size inside the map area that
// covers the least of them, the nearest to the fixed box among equals.
TRect bannerPlace(std::span<const TRect> rooms);
