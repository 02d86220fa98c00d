#pragma once
// What every construction screen shares: the floor map redrawn into base_picture (which every
// screen here starts from), the side menus over it with the money and floor box, the messages
// of panel D, the map picks and the paged lists of placing and equipment.
#include <cstdint>
#include <string>
#include <vector>

#include "flow/construction/construction_context.h"
#include "input/mode_hooks.h"

// The current floor's map into base_picture, after every change of rooms or contents.
void redrawMap();

// A refusal or a confirmation in panel D; true when the player clicked it away.
bool panelD(const std::string& text_cp932);

// A side menu over the map with its labels and the money and floor box; entries past last and
// those with empty labels stay disabled.
void showBuildMenu(const std::vector<std::string>& labels, int32_t last);
// The same with hover lines in panel D (line 0 shown until the pointer rests on an entry).
void showBuildMenuWithLines(const std::vector<std::string>& labels, int32_t last,
                            const std::vector<std::string>& lines);

// A menu wait: the entry chosen, -1 for a right click; false when the program stopped.
bool waitBuildMenu(const std::vector<std::string>& labels, int32_t last, int32_t mode,
                   int32_t& choice);

// A map pick: its prompt and input mode, the room it passes over (a corridor's first room, or
// -1), and its own hover picture when it has one (the room position's preview, which also
// tells the pick whether the cell takes the room).
struct TMapPickRequest {
  std::string prompt;
  int32_t mode = 0;
  int32_t passed_over_room = -1;
  TModePanel panel;
};

// Every cell enabled and labelled by its column and row for the runner, the prompt in panel D.
// Gives the cell, -1 for a right click; false when the program stopped.
bool waitMapPick(const TMapPickRequest& pick, int32_t& cell);

// The paged lists of placing and equipment: page_list holds the names of c.listed, then the
// closing entry when there is one.
void setUpBuildList(TConstructionContext& c, std::vector<int32_t> listed, int32_t kind,
                    const std::string& closing_cp932);

struct TListAnswer {
  enum class What { Stopped, Again, Back, Item, Closing };
  What what = What::Again;
  int32_t item = -1;  // the kind or roster entry of an Item
};
TListAnswer waitBuildList(const TConstructionContext& c, int32_t mode, bool has_closing);

// A yes/no question in panel M: true for yes (left or middle button).
bool askedYes(const std::string& question_cp932, bool& stopped);
