/*
 * Keeps the callbacks that screens register for the mouse handlers in one function-local static.
 * Mode panels are stored by table row, and setting and reading them share one lookup, so both
 * agree on which modes have a slot. The floor map hooks and the battle panel sit beside them,
 * outside that lookup.
 */
#include "input/mode_hooks.h"

#include <array>

#include "input/input_modes.h"

namespace {

struct THooks {
  std::array<TModePanel, kInputModeTable.size()> panels;  // by row of kInputModeTable
  std::function<int32_t(int32_t)> room_at_cell;
  std::function<void()> redraw_floor_map;
  TModePanel battle_hover;
};

THooks& hooks() {
  static THooks h;
  return h;
}

// The place of a mode's panel; nullptr for a mode without a panel slot and for a value that is
// no mode.
TModePanel* panelSlot(int32_t mode) {
  const int32_t k = inputModeIndex(mode);
  // A negative k must be ruled out before it indexes the table.
  if (k < 0 || !kInputModeTable[static_cast<size_t>(k)].panel_slot) return nullptr;
  return &hooks().panels[static_cast<size_t>(k)];
}

}  // namespace

void setModePanel(int32_t mode, TModePanel panel) {
  if (TModePanel* slot = panelSlot(mode)) *slot = std::move(panel);
}

const TModePanel& modePanel(int32_t mode) {
  // Callers get a valid reference to an empty panel even for a mode without a slot.
  static const TModePanel none;
  const TModePanel* slot = panelSlot(mode);
  return slot ? *slot : none;
}

// The old panel is copied in the initialiser list, before the body overwrites the slot. Nested
// scopes on one mode must end in reverse order.
TPanelScope::TPanelScope(int32_t mode, TModePanel panel) : mode_(mode), before_(modePanel(mode)) {
  setModePanel(mode, std::move(panel));
}

TPanelScope::~TPanelScope() { setModePanel(mode_, std::move(before_)); }

int32_t hoverLine(int32_t mode, int32_t i) {
  const TInputModeRow* row = inputModeRow(mode);
  if (row && row->hover_line == THoverLine::DestinationLine) return (i >= 0 && i <= 6) ? i : 8;
  return i + 1;
}

TModePanel linePanel(int32_t mode, std::vector<std::string> lines_cp932,
                     std::function<void(const std::string&)> draw) {
  // The closure owns its lines and draw, so it can outlive the caller's.
  return [mode, lines = std::move(lines_cp932), draw = std::move(draw)](int32_t i) {
    const int32_t line = hoverLine(mode, i);
    if (line < 0 || static_cast<size_t>(line) >= lines.size() || !draw) return;
    draw(lines[static_cast<size_t>(line)]);
  };
}

void setRoomAtCell(std::function<int32_t(int32_t)> room_at_cell) {
  hooks().room_at_cell = std::move(room_at_cell);
}

void setFloorMapRedraw(std::function<void()> redraw) {
  hooks().redraw_floor_map = std::move(redraw);
}

int32_t roomAtCellHooked(int32_t cell) {
  return hooks().room_at_cell ? hooks().room_at_cell(cell) : -1;
}

void redrawFloorMapHooked() {
  if (hooks().redraw_floor_map) hooks().redraw_floor_map();
}

// A TPanelScope still alive here puts its saved panel back when it ends.
void clearModeHooks() { hooks() = THooks{}; }

void setBattleHoverPanel(TModePanel panel) { hooks().battle_hover = std::move(panel); }
const TModePanel& battleHoverPanel() { return hooks().battle_hover; }
