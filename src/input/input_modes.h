#pragma once
// The input modes: the values click_result holds while a screen waits for the player
// (input/waits.h), named after the screens that wait in them, and the one table of what each
// mode does. WaitChoice, the window's handlers (input/window_handlers.h), the hover panels
// (input/mode_hooks.h) and the battle's and the raid's pairs (input/substitute_handlers.h) all
// read the table. A value the table has no row for (15..19, 998, 999, anything else) is no
// mode: every handler ignores it, and a wait in it publishes no kind.
#include <array>
#include <cstddef>
#include <cstdint>

#include "input/wait_state.h"

// The numbers are the game's own. Unscoped, so that a name goes wherever an int32_t mode goes
// (WaitChoice(kModeDayMenu), click_result == kModeMessageClick).
enum TInputMode : int32_t {
  // A message waits for any button (the message wait, the yes/no prompts: left is yes).
  kModeMessageClick = -1,

  // Menus, answered from menu_rects 0..9 (a right click cancels).
  kModePlainMenu = 0,          // no help lines: title menu, save slots, information menu
  kModeDayMenu = 1,            // the day menu; the hero's line for the entry
  kModeShopMenu = 2,           // the trader's shop menu; his line for the entry
  kModeCatalogList = 3,        // paged goods lists (the trader's list, the information's goods
                               // lists, placing traps, boxes, treasures and equipment): the
                               // catalog panel of the entry
  kModeDestinationList = 4,    // treasure-hunt ruins and capture grounds: the entry's line
  kModeMentorServices = 5,     // the mentor's services; his line
  kModeMentorKnowledge = 6,    // the room kinds the mentor teaches: the kind's panel
  kModeConstructionMenu = 7,   // the construction menu; its line in the dungeon message panel
  kModeRoomKindChoice = 8,     // the room kind to build: the kind's panel
  kModeRoomRemovalMenu = 9,    // a room's removal menu: the floor map with the entry's links
  kModePlacementMenu = 10,     // a room's placement menu; its line in the dungeon message panel
  kModeMonsterPlacement = 11,  // the waiting monster to place: its card
  kModeMonsterOrder = 12,      // a placed monster's order; its line in the dungeon message panel
  kModeRosterList = 13,        // the roster of the excursions (release when the hut is full,
                               // the mentor's healing): the monster's card
  kModeMonsterList = 14,       // the information's monster list: its card, or the hut summary

  // Map picks, answered from cell_rects 0..399 (a right click cancels the pick).
  kModePickBuildSite = 20,      // where a new room goes (the room preview sets cell_ok)
  kModePickCorridorRoom = 21,   // a room to join by a corridor, never corridor_room
  kModePickRemovalRoom = 22,    // the room to dismantle
  kModePickPlacementRoom = 23,  // the room to furnish: its placement panel under the pointer

  // The same numbers under the battle's and the raid's own pairs.
  kModeBattleCommand = 1,  // the battle's command menu, with the battle's hover panel
  kModeRaidIdle = 0,       // the raid between its pauses: a click does nothing
  kModeRaidPause = 5,      // the raid's message pause (WaitTime): a click cuts it short
};

// What a handler puts in click_result when the wait has its answer (choice_index holds it).
inline constexpr int32_t kClickChosen = 999;
inline constexpr int32_t kClickCancelled = 998;  // a right click in a menu; choice_index -1

// The places a button release can answer in the window's pair.
enum class TModeAccepts : uint8_t {
  AnyButton,          // any release: left 1, middle 0, right -1
  MenuEntry,          // an enabled entry of menu_rects; the right button cancels
  CellOk,             // a cell while cell_ok is set
  CellOkNotCorridor,  // a cell while cell_ok is set whose room is not corridor_room
  RoomCell,           // any cell of a room
};

// What a hover copies from base_picture onto back_picture before the panel.
enum class THoverRestore : uint8_t {
  Nothing,
  FloorMapArea,  // kFloorMapArea (gfx/layout.h)
};

// When the hover panel of a mode runs (after the highlight or the cell search).
enum class TPanelShows : uint8_t {
  Always,
  RoomNotCorridor,   // the room under the pointer is not corridor_room
  RoomUnderPointer,  // some room lies under the pointer
};

// The line a one-line hover panel (linePanel) shows for entry i.
enum class THoverLine : uint8_t {
  NextLine,         // i + 1; line 0 while no entry is under the pointer
  DestinationLine,  // i for i = 0..6, line 8 for any other i
};

// What the battle's and the raid's pairs do in a mode; neither looks at the button.
enum class TSubstitute : uint8_t {
  Ignored,
  ChooseZero,     // a release chooses 0
  PickEntry,      // a release chooses the entry of menu_rects under the pointer, if any
  BattleCommand,  // as PickEntry; the battle's move also highlights and runs its hover panel
  RaidPause,      // the raid's: a release cuts the pause short (SkipWait) and chooses 0; the
                  // battle ignores it
};

struct TInputModeRow {
  int32_t mode;
  TWaitKind wait;                // Menu, MessageClick or MapPick
  bool panel_slot;               // setModePanel keeps a hover panel for the mode
  THoverRestore restore;         // what every hover copies back before the panel
  TModeAccepts accepts;          // what a release takes in the window's pair
  TPanelShows panel_shows;       // when the hover panel runs
  bool right_click_redraws_map;  // a right click redraws the floor map before the cancel
  THoverLine hover_line;         // the line of a one-line panel
  TSubstitute substitute;        // the mode in the battle's and the raid's pairs
};

inline constexpr std::array<TInputModeRow, 20> kInputModeTable = [] {
  using enum TWaitKind;
  using enum THoverRestore;
  using enum TModeAccepts;
  using enum TPanelShows;
  using enum THoverLine;
  using enum TSubstitute;
  // clang-format off
  return std::array<TInputModeRow, 20>{{
    // mode                  wait          slot   restore       accepts            panel shows       redraw line             battle, raid
    {kModeMessageClick,      MessageClick, false, Nothing,      AnyButton,         Always,           false, NextLine,        ChooseZero},
    {kModePlainMenu,         Menu,         true,  Nothing,      MenuEntry,         Always,           false, NextLine,        Ignored},
    {kModeDayMenu,           Menu,         true,  Nothing,      MenuEntry,         Always,           false, NextLine,        BattleCommand},
    {kModeShopMenu,          Menu,         true,  Nothing,      MenuEntry,         Always,           false, NextLine,        PickEntry},
    {kModeCatalogList,       Menu,         true,  Nothing,      MenuEntry,         Always,           false, NextLine,        PickEntry},
    {kModeDestinationList,   Menu,         true,  Nothing,      MenuEntry,         Always,           false, DestinationLine, PickEntry},
    {kModeMentorServices,    Menu,         true,  Nothing,      MenuEntry,         Always,           false, NextLine,        RaidPause},
    {kModeMentorKnowledge,   Menu,         true,  Nothing,      MenuEntry,         Always,           false, NextLine,        Ignored},
    {kModeConstructionMenu,  Menu,         true,  Nothing,      MenuEntry,         Always,           false, NextLine,        Ignored},
    {kModeRoomKindChoice,    Menu,         true,  Nothing,      MenuEntry,         Always,           false, NextLine,        Ignored},
    {kModeRoomRemovalMenu,   Menu,         true,  FloorMapArea, MenuEntry,         Always,           false, NextLine,        Ignored},
    {kModePlacementMenu,     Menu,         true,  Nothing,      MenuEntry,         Always,           false, NextLine,        Ignored},
    {kModeMonsterPlacement,  Menu,         true,  Nothing,      MenuEntry,         Always,           false, NextLine,        Ignored},
    {kModeMonsterOrder,      Menu,         true,  Nothing,      MenuEntry,         Always,           false, NextLine,        Ignored},
    {kModeRosterList,        Menu,         true,  Nothing,      MenuEntry,         Always,           false, NextLine,        Ignored},
    {kModeMonsterList,       Menu,         true,  Nothing,      MenuEntry,         Always,           false, NextLine,        Ignored},
    {kModePickBuildSite,     MapPick,      true,  Nothing,      CellOk,            Always,           false, NextLine,        Ignored},
    {kModePickCorridorRoom,  MapPick,      true,  FloorMapArea, CellOkNotCorridor, RoomNotCorridor,  true,  NextLine,        Ignored},
    {kModePickRemovalRoom,   MapPick,      true,  Nothing,      RoomCell,          Always,           true,  NextLine,        Ignored},
    {kModePickPlacementRoom, MapPick,      true,  FloorMapArea, RoomCell,          RoomUnderPointer, true,  NextLine,        Ignored},
  }};
  // clang-format on
}();

// The row of a mode (its index in kInputModeTable), -1 for a value that is no mode.
constexpr int32_t inputModeIndex(int32_t mode) {
  for (size_t k = 0; k < kInputModeTable.size(); ++k)
    if (kInputModeTable[k].mode == mode) return static_cast<int32_t>(k);
  return -1;
}

// The row of a mode; nullptr for a value that is no mode.
constexpr const TInputModeRow* inputModeRow(int32_t mode) {
  const int32_t k = inputModeIndex(mode);
  return k < 0 ? nullptr : &kInputModeTable[static_cast<size_t>(k)];
}

// What the handlers take for granted of every row; a row that breaks it fails the build.
constexpr bool inputModeTableConsistent() {
  for (size_t k = 0; k < kInputModeTable.size(); ++k) {
    const TInputModeRow& r = kInputModeTable[k];
    if (inputModeIndex(r.mode) != static_cast<int32_t>(k)) return false;  // one row per mode
    if (r.mode == kClickChosen || r.mode == kClickCancelled) return false;
    const bool map = r.wait == TWaitKind::MapPick;
    switch (r.wait) {
      case TWaitKind::MessageClick:
        // The move handler neither highlights nor draws in a message wait.
        if (r.accepts != TModeAccepts::AnyButton || r.panel_slot ||
            r.restore != THoverRestore::Nothing)
          return false;
        break;
      case TWaitKind::Menu:
        if (r.accepts != TModeAccepts::MenuEntry) return false;
        break;
      case TWaitKind::MapPick:
        if (r.accepts == TModeAccepts::AnyButton || r.accepts == TModeAccepts::MenuEntry)
          return false;
        break;
      default:
        return false;  // the window's pair answers no other kind
    }
    // Only the floor map has rooms to ask about and a map to redraw.
    if (!map && (r.panel_shows != TPanelShows::Always || r.right_click_redraws_map)) return false;
  }
  return true;
}
static_assert(inputModeTableConsistent());
