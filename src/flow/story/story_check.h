#pragma once
// The story check: after a new game or a load, after every day and month, and after the win
// in ruin 9, it ends the game or plays the next story scene whose conditions hold.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "flow/state_table.h"

// How the check plays a scene and asks for the ending's save slot; the game uses the scene
// player and the slot screen, tests their own.
struct TStoryServices {
  // Plays a story scene of "\data\base.adv"; false when the program stopped during it.
  std::function<bool(const std::string& label_cp932)> play;
  // The slot the ending saves into (0..2); -1 when the program stopped meanwhile.
  std::function<int32_t()> pick_ending_slot;
  // After a save that failed (its box shown): the slot to try next (0..2), kSlotCancelled when
  // the player gives the save up, nothing when the program stopped. Unset: play goes on.
  std::function<std::optional<int32_t>()> pick_slot_again;
  // Saves the game into the slot; false when it failed. Unset: the slot's file of the game.
  std::function<bool(int32_t slot)> save;
};

// One pass of the check on the live game state. Gives the next main state: the title picture
// after a game over, else the day's status; nothing when the program stopped during a scene.
std::optional<TMainState> storyCheck(const TStoryServices& services);

// The services of the running game.
TStoryServices gameStoryServices();

// The story check's state.
TStep stateStoryCheck(TFlowContext&);
