/*
 * Loads tables of hit rectangles and tests points against them. EnterRect fills a table, HoverRect
 * keeps the lit flags in step with the inversions on the picture, and ClickRect looks an entry up
 * without changing anything.
 */
#include "input/hit_rect.h"

#include "input/wait_state.h"
#include "platform/platform.h"
#include "text/cp932.h"

std::array<THitRect, 10> menu_rects;
std::array<THitRect, 400> cell_rects;

void EnterRect(THitRect* table, int32_t table_last, const TRect* rects, int32_t rects_last) {
  // Compared as unsigned numbers, so an empty list (rects_last = -1) is refused as well.
  if (static_cast<uint32_t>(table_last) < static_cast<uint32_t>(rects_last)) {
    showMessage(sj("EnterRectの配列数が多すぎます。"));
    return;
  }
  clearHitLabels(table);
  // As an unsigned number a table_last of -1 is the largest value, so it passes the check above
  // whatever rects_last is.
  if (table_last < 0) return;  // a table without entries holds nothing
  // Resetting every entry first leaves those past rects_last disabled and unlit.
  for (int32_t i = 0; i <= table_last; ++i) table[i] = THitRect{};
  for (int32_t i = 0; i <= rects_last; ++i) table[i].rect = rects[i];
}

bool InRect(int32_t x, int32_t y, const THitRect& entry) {
  const TRect& r = entry.rect;
  return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

int32_t HoverRect(int32_t x, int32_t y, TPicture& picture, THitRect* table, int32_t last) {
  int32_t found = -1;
  // The loop has no early exit: an entry the pointer left must be inverted back, and where
  // rectangles overlap the highest index wins.
  for (int32_t i = 0; i <= last; ++i) {
    THitRect& e = table[i];
    const bool inside = InRect(x, y, e);
    if (inside && e.lit == 0) {
      picture.invert(e.rect);
      e.lit = 1;
    } else if (!inside && e.lit == 1) {
      picture.invert(e.rect);  // a second inversion gives the pixels back exactly
      e.lit = 0;
    }
    if (inside) found = i;
  }
  return found;
}

int32_t ClickRect(int32_t x, int32_t y, const THitRect* table, int32_t last) {
  int32_t found = -1;
  for (int32_t i = 0; i <= last; ++i)
    if (InRect(x, y, table[i])) found = i;
  return found;
}
