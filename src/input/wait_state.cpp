/*
 * Keeps one process-wide record of the wait in force, and a separate table of labels keyed by the
 * address of a hit table. The targets of a wait are gathered from rectangles and labels
 * beforehand; a TWaitScope then moves the finished state into the record and holds the previous
 * one until its own end. Nested waits therefore behave like a stack, and scopes must end in the
 * reverse order of their start.
 */
#include "input/wait_state.h"

#include <map>

namespace {

struct TPublished {
  TWaitState state;
  std::function<bool()> open;
  std::string pending_text;
};

TPublished& published() {
  static TPublished p;
  return p;
}

std::map<const THitRect*, std::vector<std::string>>& labels() {
  static std::map<const THitRect*, std::vector<std::string>> l;
  return l;
}

}  // namespace

const char* waitKindName(TWaitKind kind) {
  switch (kind) {
    case TWaitKind::None:
      return "none";
    case TWaitKind::Menu:
      return "menu";
    case TWaitKind::MessageClick:
      return "message_click";
    case TWaitKind::SceneClick:
      return "scene_click";
    case TWaitKind::SceneChoice:
      return "scene_choice";
    case TWaitKind::MapPick:
      return "map_pick";
  }
  return "none";
}

void setHitLabel(const THitRect* table, int32_t index, std::string label_cp932) {
  if (index < 0) return;
  std::vector<std::string>& v = labels()[table];
  // Growing fills the gap with empty labels: naming entry 4 of an unlabelled table makes five
  // slots, 0 to 3 empty.
  if (static_cast<size_t>(index) >= v.size()) v.resize(static_cast<size_t>(index) + 1);
  v[static_cast<size_t>(index)] = std::move(label_cp932);
}

void setHitLabels(const THitRect* table, const std::vector<std::string>& labels_cp932) {
  labels()[table] = labels_cp932;
}

std::string hitLabel(const THitRect* table, int32_t index) {
  const auto it = labels().find(table);
  if (it == labels().end() || index < 0 || static_cast<size_t>(index) >= it->second.size())
    return {};
  return it->second[static_cast<size_t>(index)];
}

void clearHitLabels(const THitRect* table) { labels().erase(table); }

std::vector<TWaitTarget> enabledTargets(const THitRect* table, int32_t last) {
  std::vector<TWaitTarget> out;
  // last is inclusive, so a caller that passes 9 needs a table of ten entries.
  for (int32_t i = 0; i <= last; ++i) {
    if (table[i].rect == kDisabledRect) continue;
    // Skipped entries leave gaps in the list, so a target carries its table index instead of
    // relying on its position.
    out.push_back({i, table[i].rect, hitLabel(table, i)});
  }
  return out;
}

void setWaitText(std::string text_cp932) { published().pending_text = std::move(text_cp932); }

TWaitScope::TWaitScope(TWaitState state, std::function<bool()> open) {
  TPublished& p = published();
  saved_state_ = std::move(p.state);
  saved_open_ = std::move(p.open);
  // A text already in the state wins. The pending one is cleared either way, so it cannot turn up
  // on a later, unrelated wait.
  if (state.text.empty()) state.text = std::move(p.pending_text);
  p.pending_text.clear();
  p.state = std::move(state);
  p.open = std::move(open);
}

TWaitScope::~TWaitScope() {
  TPublished& p = published();
  p.state = std::move(saved_state_);
  p.open = std::move(saved_open_);
}

const TWaitState& currentWait() { return published().state; }

bool waitingForPlayer() {
  const TPublished& p = published();
  if (p.state.kind == TWaitKind::None) return false;
  // Without an open function the wait counts as unanswered for as long as its scope lives.
  return !p.open || p.open();
}
