/*
 * Draws the construction menus, map picks and lists into back_picture and waits for the player's
 * answer. Each screen starts from the floor map in base_picture, so redrawMap must run after a
 * change to the floor and before the next menu. The draw functions only paint; the wait functions
 * present the picture, enable the choices and hand back the pick. For a list, setUpBuildList fills
 * c.listed and page_list in the same order, and waitBuildList relies on that to turn a row back
 * into a kind or roster entry.
 */
#include "flow/construction/construction_screen.h"

#include <array>
#include <optional>

#include "dungeon/floor_cells.h"
#include "dungeon/floor_map.h"
#include "dungeon/floor_model.h"
#include "dungeon/site_preview.h"
#include "flow/flow_screen.h"
#include "gfx/layout.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/hit_rect.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "platform/look_setting.h"
#include "screens/catalog_list.h"
#include "screens/dungeon_screen.h"
#include "screens/menu_screen.h"
#include "screens/paged_list.h"
#include "screens/screen_texts.h"
#include "state/data_tables.h"
#include "state/game_state.h"

void redrawMap() { drawFloorMap(base_picture, currentFloor()); }

bool panelD(const std::string& text) { return dungeonMessageWait(text); }

// Only draws: waitBuildMenu has to follow with the same labels and last, as it presents the
// picture and enables the entries.
void showBuildMenu(const std::vector<std::string>& labels, int32_t last) {
  backFromBase();
  drawSideLabels(back_picture, labels, last);
  drawBuildHeader(back_picture);
}

void showBuildMenuWithLines(const std::vector<std::string>& labels, int32_t last,
                            const std::vector<std::string>& lines) {
  showBuildMenu(labels, last);
  // The lines are stored before the draw, which reads them back from message_lines.
  setMessageLines(lines);
  drawDungeonMessage(back_picture, message_lines, static_cast<int32_t>(message_lines.size()) - 1,
                     -1);
}

// On false, choice is left as it was, so the caller must not act on it.
bool waitBuildMenu(const std::vector<std::string>& labels, int32_t last, int32_t mode,
                   int32_t& choice) {
  presentPicture(back_picture);
  enterSideMenu(labels, last);
  if (!WaitChoice(mode)) return false;
  choice = menuChoice();
  return true;
}

bool waitMapPick(const TMapPickRequest& pick, int32_t& cell) {
  backFromBase();
  drawBuildHeader(back_picture);
  const std::array<std::string, 1> lines{pick.prompt};
  drawDungeonMessage(back_picture, lines, 0, -1);
  if (pick.mode == kModePickBuildSite && !classicLook()) drawPlacementGrid(back_picture);
  presentPicture(back_picture);
  enterCellRects();
  std::vector<std::string> labels(kFloorCells);
  // The index is the cell number, the same order as cell_rects, so column 3 of row 2 is labelled
  // "c3 r2".
  for (int32_t c = 0; c < kFloorCells; ++c) {
    const TCell at = cellOf(c);
    labels[static_cast<size_t>(c)] =
        "c" + std::to_string(at.column) + " r" + std::to_string(at.row);
  }
  setHitLabels(cell_rects.data(), labels);
  // Both are set on every pick, so neither an earlier pick's verdict nor its corridor room carries
  // over.
  cell_ok = false;
  corridor_room = pick.passed_over_room;
  setWaitText(pick.prompt);
  // The optional keeps the hover picture's scope open through the wait; declared inside the if, it
  // would end before WaitChoice.
  std::optional<TPanelScope> panel;
  if (pick.panel) panel.emplace(pick.mode, pick.panel);
  if (!WaitChoice(pick.mode)) return false;
  cell = choice_index;
  return true;
}

// With three kinds and a closing label, rows 0 to 2 are c.listed[0] to [2] and row 3 is the
// closing entry.
void setUpBuildList(TConstructionContext& c, std::vector<int32_t> listed, int32_t kind,
                    const std::string& closing) {
  c.listed = std::move(listed);
  page_list.clear();
  // Runs over c.listed because the parameter has been moved from.
  for (int32_t k : c.listed) {
    switch (kind) {
      case kListTraps:
        page_list.push_back(trap_table[static_cast<size_t>(k)].name);
        break;
      case kListBoxes:
        page_list.push_back(box_table[static_cast<size_t>(k)].name);
        break;
      case kListTreasures:
        page_list.push_back(item_table[static_cast<size_t>(k)].name);
        break;
      default:
        page_list.push_back(hut.monsters[static_cast<size_t>(k)].name);
        break;
    }
  }
  if (!closing.empty()) page_list.push_back(closing);
  list_kind = kind;
  list_page = 0;
}

// A pick that is neither an item nor the way back returns Again, and the caller then calls this
// anew to redraw the list.
TListAnswer waitBuildList(const TConstructionContext& c, int32_t mode, bool has_closing) {
  setPageLabels();
  const std::vector<std::string> labels(side_labels.begin(), side_labels.end());
  showBuildMenu(labels, 8);
  int32_t choice = -1;
  if (!waitBuildMenu(labels, 8, mode, choice)) return {TListAnswer::What::Stopped};
  const TListPick pick = pickInList(choice);
  if (pick.what == TListPick::What::Back) return {TListAnswer::What::Back};
  if (pick.what != TListPick::What::Item) return {};
  const int32_t n = pick.item;
  if (n < static_cast<int32_t>(c.listed.size()))
    return {TListAnswer::What::Item, c.listed[static_cast<size_t>(n)]};
  // The closing entry is the row just past c.listed, so has_closing must agree with the label
  // given to setUpBuildList.
  if (has_closing && n == static_cast<int32_t>(c.listed.size()))
    return {TListAnswer::What::Closing};
  return {};
}

// False means either no or a stopped program; the caller tells them apart by stopped.
bool askedYes(const std::string& question, bool& stopped) {
  stopped = !messageWait(question);
  return !stopped && choice_index != -1;
}
