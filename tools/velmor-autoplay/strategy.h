#pragma once
// A way of playing: a policy over the labels the game offers. The player clicks scene pages,
// messages and scene choices itself; a strategy answers menus, map picks and battles.
#include <memory>
#include <string>

#include "game_view.h"

// A label that names a target by its place among the menu's targets ("#3"), for lists whose
// entries share a name (two monsters of one kind).
inline std::string targetByIndex(size_t i) { return "#" + std::to_string(i); }

class TStrategy {
 public:
  virtual ~TStrategy() = default;
  virtual std::string name() const = 0;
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

// "careful", "greedy" or "idle", playing the game of `game_dir`; nullptr for any other name.
std::unique_ptr<TStrategy> makeStrategy(const std::string& name, const std::string& game_dir);
