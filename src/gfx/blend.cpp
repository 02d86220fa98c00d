/*
 * Lays one picture over a rect of another, row by row. The rect is ordered and cut first; each
 * target row then picks its source row, resampled to the visible columns when the sizes differ,
 * and a row kernel chosen by opacity and white key writes it onto the target.
 */
#include "gfx/blend.h"

#include <algorithm>
#include <vector>

#include "gfx/blend_rect.h"
#include "gfx/blend_rows.h"

void bm_blendDraw(const TPicture& source, TPicture& target, TRect rect, bool white_transparent,
                  int32_t percent) {
  if (&source == &target) {
    const TPicture copy = source;  // scaling would otherwise read pixels already written
    bm_blendDraw(copy, target, rect, white_transparent, percent);
    return;
  }
  rect = overlayRect(rect, target);
  // The source is scaled to the rect as clipped on the right and bottom only; what lies left
  // of or above the target is skipped.
  const int64_t w = static_cast<int64_t>(rect.right) - rect.left;
  const int64_t h = static_cast<int64_t>(rect.bottom) - rect.top;
  const int32_t x0 = std::max(rect.left, 0), y0 = std::max(rect.top, 0);
  if (w <= 0 || h <= 0 || source.empty() || x0 >= rect.right || y0 >= rect.bottom) return;
  if (percent == 0) return;  // every channel keeps its value exactly

  auto kernel = [&](const uint8_t* s, uint8_t* d, size_t n) {
    if (percent == 100) {
      white_transparent ? keyedCopyRow(s, d, n) : copyRow(s, d, n);
    } else {
      white_transparent ? keyedBlendRow(s, d, n, percent) : blendRow(s, d, n, percent);
    }
  };

  const size_t n = static_cast<size_t>(rect.right - x0);
  // Compared with the whole cut rect, not just its visible part, so a rect starting at a negative
  // left can still go unscaled.
  const bool scaled = source.width() != w || source.height() != h;
  std::vector<uint8_t> scaled_row;
  std::vector<int32_t> columns;
  if (scaled) {
    scaled_row.resize(n * 3);
    columns.resize(n);
    // Nearest column, rounded down: a source 50 wide on a rect from -20 to 80 has w = 100, so
    // target column 0 reads source column 20 * 50 / 100 = 10. The 64-bit product cannot overflow.
    for (size_t i = 0; i < n; ++i)
      columns[i] =
          static_cast<int32_t>((x0 + static_cast<int64_t>(i) - rect.left) * source.width() / w);
  }
  for (int32_t y = y0; y < rect.bottom; ++y) {
    uint8_t* d = target.rowSpan(y, x0, rect.right) + static_cast<size_t>(x0) * 3;
    if (!scaled) {
      kernel(source.row(static_cast<int32_t>(y - static_cast<int64_t>(rect.top))) +
                 static_cast<size_t>(x0 - rect.left) * 3,
             d, n);
      continue;
    }
    const uint8_t* s = source.row(
        static_cast<int32_t>((y - static_cast<int64_t>(rect.top)) * source.height() / h));
    for (size_t i = 0; i < n; ++i) {
      const uint8_t* p = s + static_cast<size_t>(columns[i]) * 3;
      scaled_row[i * 3] = p[0];
      scaled_row[i * 3 + 1] = p[1];
      scaled_row[i * 3 + 2] = p[2];
    }
    kernel(scaled_row.data(), d, n);
  }
}
