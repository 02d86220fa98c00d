#pragma once
// What the game waits for now: the kind of wait, the places that answer it and their labels.
// The waits publish it while they run; the headless runner reads it for its dumps and for
// "wait-input", so a script or a driver program knows where it can click.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "input/hit_rect.h"

enum class TWaitKind { None, Menu, MessageClick, SceneClick, SceneChoice, MapPick };

// "none", "menu", "message_click", "scene_click", "scene_choice", "map_pick".
const char* waitKindName(TWaitKind kind);

struct TWaitTarget {
  int32_t index = 0;  // the entry's index in its hit table
  TRect rect;         // inclusive edges, as the hit test uses them
  std::string label;  // CP932; empty when the screen attached none
};

struct TWaitState {
  TWaitKind kind = TWaitKind::None;
  int32_t mode = 0;  // the input mode the wait runs in (click_result), where it has one
  std::string text;  // CP932: the message or prompt shown with the wait, when a screen set one
  std::vector<TWaitTarget> targets;  // the enabled entries; empty for "any click" waits
};

// Labels belong to the entries of a hit table (menu entries, slot boxes, scene choice rows).
// EnterRect on a table drops its labels, so a label lives as long as the entry it names.
void setHitLabel(const THitRect* table, int32_t index, std::string label_cp932);
void setHitLabels(const THitRect* table, const std::vector<std::string>& labels_cp932);
std::string hitLabel(const THitRect* table, int32_t index);
void clearHitLabels(const THitRect* table);

// The enabled entries 0..last of a table with their labels.
std::vector<TWaitTarget> enabledTargets(const THitRect* table, int32_t last);

// A text for the next wait to carry (a message wait's message, a map pick's prompt); the next
// TWaitScope takes it.
void setWaitText(std::string text_cp932);

// Publishes a wait for its lifetime and puts the one before it back at its end. open() says
// whether the wait still waits for the player: it turns false once an answer has come in,
// even before the waiting loop has noticed.
class TWaitScope {
 public:
  TWaitScope(TWaitState state, std::function<bool()> open);
  ~TWaitScope();
  TWaitScope(const TWaitScope&) = delete;
  TWaitScope& operator=(const TWaitScope&) = delete;

 private:
  TWaitState saved_state_;
  std::function<bool()> saved_open_;
};

const TWaitState& currentWait();
// True while a wait for the player is in force and has not had its answer yet.
bool waitingForPlayer();
