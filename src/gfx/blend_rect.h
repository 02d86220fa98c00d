#pragma once
// Where an overlay lands: the rect with its corners in order, its right and bottom lowered to
// the target's size. Left and top are not clipped; the source is scaled to this rect and what
// lies left of or above the target is skipped. Both the plain and the outlined overlay use it.
#include <algorithm>
#include <utility>

#include "gfx/picture.h"

inline TRect overlayRect(TRect rect, const TPicture& target) {
  if (rect.left > rect.right) std::swap(rect.left, rect.right);
  if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
  rect.right = std::min(rect.right, target.width());
  rect.bottom = std::min(rect.bottom, target.height());
  return rect;
}
