#pragma once
// A picture entry of a pack, decoded. The pack's own messages report a missing pack or entry;
// an entry that is not a BMP leaves the picture as it was and says why on stderr.
#include <cstdint>
#include <string>

#include "gfx/picture.h"

bool bm_picLoad(const std::string& path, int32_t n, TPicture& picture);

// Entry n of the pack drawn at (x, y) of target in its own size, when the pack has a picture
// there; false, with target untouched, when it has none (bm_picLoad has said why).
bool drawPackPicture(const std::string& pack_path, int32_t n, TPicture& target, int32_t x,
                     int32_t y);
