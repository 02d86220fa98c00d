#pragma once
// A player who only wants the day to end: it opens the shop, and when the shop stays shut
// because a room has no corridor, it links that room (30 円), or takes it down when it cannot,
// or builds and links a small room beside a lone entrance. Whatever it cannot end that way is
// a day the game cannot end: the random player's test of a dead end.
#include <string>

#include "game_view.h"

class TDayCloser {
 public:
  // The answer to any wait, as TStrategy::answer gives it.
  std::string answer(const TGameView& view);

 private:
  // Whether the closer chose the first room of the corridor being built (a random player may
  // have chosen it, and the closer cannot see which).
  bool chose_first_room_ = false;
};

// What the closer would do about the rooms before the shop can open.
struct TRoomFix {
  enum class TAction { kNone, kLink, kDismantle, kBuild } action = TAction::kNone;
  size_t floor = 0;
  int32_t room = -1, partner = -1;  // room slots on that floor
};

// The first room of the dungeon that keeps the shop shut, and how to mend it with the money
// there is; kNone when every room is linked, or when nothing can be done.
TRoomFix roomFix(const TGameView& view);
// Whether some room keeps the shop shut, whatever the money.
bool shopShut(const TGameView& view);
