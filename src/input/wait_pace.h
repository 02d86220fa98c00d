#pragma once
// How fast the timed waits run out. A raid or a battle sets its pace for as long as it runs,
// from the player's settings; holding the hurry key or the right button plays it at its
// fastest. Only the waits shorten: every step, draw and random number stays as at 1x.
#include <cstdint>
#include <string>

enum class TPaceKind : uint8_t { None, Raid, Battle };

class TPaceScope {
 public:
  explicit TPaceScope(TPaceKind kind);
  ~TPaceScope();
  TPaceScope(const TPaceScope&) = delete;
  TPaceScope& operator=(const TPaceScope&) = delete;

 private:
  TPaceKind saved_;
};

// How many milliseconds of the game's time pass in one of the clock's: 1 outside a raid or a
// battle.
int32_t paceFactor();
// True while a raid shows only its results: the party's walks and turns are not drawn.
bool paceSkipsWalks();
// What the raid screen shows for a moment when the pace changes: "x2", "結果のみ", ...
std::string paceName();
// Counts every change of the pace (a key held or let go, a new raid), so a screen can see one.
uint32_t paceChanges();

// The hurry gesture, fed by the event loop: the hurry key or the right button held.
void setHurryKey(bool held);
void setHurryButton(bool held);
