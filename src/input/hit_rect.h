#pragma once
// Hit-rectangle tables: what a screen's choices are and where.
#include <array>
#include <cstdint>

#include "gfx/picture.h"

struct THitRect {
  TRect rect{-1, -1, -1, -1};  // the point test includes all four edges; (-1,-1,-1,-1) is off
  uint8_t lit = 0;             // 1 while shown inverted on the picture
};

inline constexpr TRect kDisabledRect{-1, -1, -1, -1};

extern std::array<THitRect, 10> menu_rects;
extern std::array<THitRect, 400> cell_rects;

// table_last and rects_last are highest indices (count - 1).
void EnterRect(THitRect* table, int32_t table_last, const TRect* rects, int32_t rects_last);
bool InRect(int32_t x, int32_t y, const THitRect& entry);
int32_t HoverRect(int32_t x, int32_t y, TPicture& picture, THitRect* table, int32_t last);
int32_t ClickRect(int32_t x, int32_t y, const THitRect* table, int32_t last);
