#pragma once
// A way of playing: a policy over the labels the game offers. The player clicks scene pages,
// messages and scene choices itself; a strategy answers menus, map picks and battles.
#include <memory>
#include <string>

#include "game_view.h"

// A label that names a target by its place among the menu's targets ("#3"), for lists whose
// entries share a name (two monsters of one kind).
inline std::string targetByIndex(size_t i) { return "#" + std::to_string(i); }
// An answer that clicks the middle of the screen, for waits that take a click anywhere.
inline const std::string kClickAnywhere = "@anywhere";

class TStrategy {
 public:
  virtual ~TStrategy() = default;
  virtual std::string name() const = 0;
  // The answer to any wait: a target's label, targetByIndex, kClickAnywhere, or empty for a
  // right click. By default battles go to battleCommand, menus and map picks to onMenu, scene
  // choices to onChoice, and every other wait takes its first target or a click anywhere.
  virtual std::string answer(const TGameView& view);
  // The label to click on a menu or map pick; empty to back out with a right click.
  virtual std::string onMenu(const TGameView& view) = 0;
  // The row of a scene's choice to click; the first unless told. The hut's enlargement at the
  // month's end is such a choice.
  virtual size_t onChoice(const TGameView& view);
  // The command of a battle's menu.
  virtual std::string battleCommand(const TGameView& view);
  // Called at the day menu of every new day, before onMenu.
  virtual void newDay(const TGameView& view) { (void)view; }
};

// "careful", "greedy", "idle", "random", "reckless" or "builder", playing the game of `game_dir`; nullptr for any other name.
// `seed` makes the random player's choices repeatable.
std::unique_ptr<TStrategy> makeStrategy(const std::string& name, const std::string& game_dir,
                                        uint64_t seed = 0);
