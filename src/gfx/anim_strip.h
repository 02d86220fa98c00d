#pragma once
// Animation strips: a sprite sheet cut into equal frames, a sequence of frames to show, and a
// position on a target picture where the current frame is drawn over a clean background.
// The target is the picture that is shown (normally back_picture); the background is a clean
// copy of the same scene without the strip (normally base_picture), from which `under` is taken.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "gfx/picture.h"

inline constexpr int32_t kAnimSeqMax = 50;

struct TAnimPair {
  int32_t column = -1, row = -1;  // (-1, -1) closes a sequence
  friend bool operator==(const TAnimPair&, const TAnimPair&) = default;
};

struct TAnimStrip {
  TPicture sheet;
  TPicture under;  // what the drawn frame covers, taken from the background
  TPicture frame;  // the current frame, cut from the sheet
  int32_t frame_w = 0, frame_h = 0;
  TRect pos;  // where the frame is (or will be) drawn
  uint8_t white_key = 1;
  uint8_t opacity = 100;
  uint8_t shown = 0;  // a strip never shown only records its moves
  uint8_t drawn = 0;  // a frame is on the target and `under` holds what it covers
  std::array<TAnimPair, kAnimSeqMax> seq{};
  int8_t seq_last = -1;  // -1: no sequence set
};

// The five strips of the raid screen, loaded at start-up.
extern std::array<TAnimStrip, 5> anim_strips;

// Loads picture n of the pack as the sheet. A sheet that fails to load stays empty and its
// frames show nothing (they are pure white, the transparent key).
bool bm_animLoad(TAnimStrip& strip, int32_t frame_w, int32_t frame_h, int32_t n,
                 const std::string& pack_path);
void bm_animFree(TAnimStrip& strip);
// Frames sit on a grid shifted one pixel right and down. Column and row may reach the number
// of whole frames that fit; the part of such a frame outside the sheet shows as white.
bool bm_animFrame(TAnimStrip& strip, int32_t column, int32_t row);
// Copies pairs 0..last; the sequence ends before its last (-1, -1) pair. More than 50 pairs
// shows a message and gives false.
bool bm_animSetSeq(TAnimStrip& strip, std::span<const TAnimPair> pairs, int32_t last);
bool bm_animShow(TAnimStrip& strip, TPicture& target, const TPicture& background);
bool bm_animMove(TAnimStrip& strip, TPicture& target, const TPicture& background, int32_t x,
                 int32_t y);
