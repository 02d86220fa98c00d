#pragma once
// The little scene of the raid's message box: the panel picture with the figure strips on it.
// The strips share the back picture and a clean copy under them. A figure that is "laid" on
// is part of that clean copy, so the strips moving over it leave it standing; when it walks
// itself it is taken off first, so it never leaves a copy of itself behind.
#include <cstdint>
#include <span>
#include <vector>

#include "gfx/anim_strip.h"
#include "gfx/picture.h"

class TRaidStage {
 public:
  // A monster_picture of pic_mons (not -1) plays the monster with that picture on every frame
  // instead of the shared figure strip.
  TRaidStage(TPicture& back, int32_t visitor_kind, int32_t monster_picture = -1);
  ~TRaidStage();
  TRaidStage(const TRaidStage&) = delete;
  TRaidStage& operator=(const TRaidStage&) = delete;

  TAnimStrip& visitor() { return *visitor_; }
  TAnimStrip& effect();
  TAnimStrip& monster();

  // A frame of the strip shown at (x, y), over the clean picture. What the strip showed before
  // stays where it was.
  void show(TAnimStrip& s, int32_t column, int32_t row, int32_t x, int32_t y);
  // The same, laid onto the clean picture as well.
  void lay(TAnimStrip& s, int32_t column, int32_t row, int32_t x, int32_t y);
  // A laid strip's picture changed for another frame in the same place.
  void relay(TAnimStrip& s, int32_t column, int32_t row);
  // The strip takes another frame and moves to (x, y), gone from where it was.
  void move(TAnimStrip& s, int32_t column, int32_t row, int32_t x, int32_t y);
  // The strip plays the sequence on its way to (x, y) in n steps; `then_lay` lays it where it
  // lands, for the strips drawn over it next. False when the program stopped.
  bool walk(TAnimStrip& s, std::span<const TAnimPair> seq, int32_t x, int32_t y, int32_t n,
            bool then_lay = false);
  // The red number that jumps up at x; false when the program stopped.
  bool number(int32_t x, int32_t value);

  TPicture& back() { return back_; }

 private:
  bool isLaid(const TAnimStrip& s) const;
  void layOn(TAnimStrip& s);
  void takeOff(TAnimStrip& s);
  void forget(const TAnimStrip& s);

  TPicture& back_;
  TPicture clean_;
  TAnimStrip* visitor_ = nullptr;
  TAnimStrip own_monster_;
  bool has_own_monster_ = false;
  std::vector<const TAnimStrip*> laid_;
};
