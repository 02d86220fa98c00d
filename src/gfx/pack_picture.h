#pragma once
// A picture entry of a pack, decoded. The pack's own messages report a missing pack or entry;
// an entry that is not a BMP leaves the picture as it was and says why on stderr.
#include <cstdint>
#include <string>

#include "gfx/picture.h"

bool bm_picLoad(const std::string& path, int32_t n, TPicture& picture);
