#pragma once
// What the window's mouse-move handler draws after the highlight, per input mode. The panels
// belong to the screens that use the modes (day menu lines, catalog panels, map previews,
// monster cards, the hut summary); each screen registers its panel here when it is built.
// A mode without a panel only highlights.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// i is the entry (menu modes) or the cell (map picks) under the pointer, -1 for none.
using TModePanel = std::function<void(int32_t i)>;

// Every mode with a panel slot in kInputModeTable (input/input_modes.h): the menus and the map
// picks; other values are ignored. An empty panel removes the mode's panel.
void setModePanel(int32_t mode, TModePanel panel);
const TModePanel& modePanel(int32_t mode);

// A screen's own hover panel for the wait it waits in: the mode's panel while the scope lives,
// the one before it back afterwards. The panel can then draw what this screen is about (the
// kind being placed, the room being edited) without a shared value.
class TPanelScope {
 public:
  TPanelScope(int32_t mode, TModePanel panel);
  ~TPanelScope();
  TPanelScope(const TPanelScope&) = delete;
  TPanelScope& operator=(const TPanelScope&) = delete;

 private:
  int32_t mode_;
  TModePanel before_;
};

// The line a one-line hover panel shows for entry i, as the mode's hover_line says: in
// kModeDestinationList line i for i = 0..6 and line 8 for any other i; in any other mode line
// i + 1 (line 0 while no entry is under the pointer).
int32_t hoverLine(int32_t mode, int32_t i);
// A panel that draws line hoverLine(mode, i) of lines with draw (a message panel); lines
// beyond the table draw nothing.
TModePanel linePanel(int32_t mode, std::vector<std::string> lines_cp932,
                     std::function<void(const std::string& line_cp932)> draw);

// The floor map's part in the map picks: the room at a cell (-1 for none), and the redraw of
// the current floor's map into base_picture that a right click makes where the mode's
// right_click_redraws_map says so. Without them no map pick can be answered but with the right
// button.
void setRoomAtCell(std::function<int32_t(int32_t cell)> room_at_cell);
void setFloorMapRedraw(std::function<void()> redraw);
int32_t roomAtCellHooked(int32_t cell);
void redrawFloorMapHooked();

// Every panel and hook above back to none (a test's fresh start).
void clearModeHooks();

// The battle's one hover panel (kModeBattleCommand in its own handler pair): line i + 1 of its
// lines.
void setBattleHoverPanel(TModePanel panel);
const TModePanel& battleHoverPanel();
