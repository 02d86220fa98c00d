#pragma once
// The interpreter's working state: one set for the whole program, since one scene runs at a
// time (a scene never starts another).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/picture.h"
#include "input/handlers.h"
#include "input/hit_rect.h"
#include "scene/adv_vars.h"

class Tnoty;

struct TPictureSlot {
  uint8_t set = 0;
  uint8_t opacity = 100;  // percent share of the slot picture in the blend
  uint8_t white_key = 0;  // 1: pure white pixels of the picture are not drawn
  TRect rect{-1, -1, -1, -1};
  TPicture picture;
};

// scene_wait values: what a click means at the moment.
enum : int32_t {
  kSceneWaitNone = 0,
  kSceneWaitTimed = 1,   // "@wait" or typing: a click cuts the wait short
  kSceneWaitChoice = 2,  // "@select"
  kSceneWaitClick = 3,   // "@drawbmp", end of "@orderstring"
  kSceneWaitScroll = 4,  // "@strslide": a click toggles the speed
};

inline constexpr int32_t kSlotCount = 5;
inline constexpr int32_t kDialogSlot = -1;
inline constexpr int32_t kChoiceRows = 6;

struct TAdvState {
  int32_t scene_running = 0;  // 1 while a scene runs; the effects watch it
  int32_t scene_wait = kSceneWaitNone;
  int32_t line_index = -1;
  std::string text_buffer;
  std::string picture_folder;
  TRect text_rect{0, 0, 0, 0};
  TPicture dialog_picture;
  std::array<TPictureSlot, kSlotCount> picture_slots;
  int32_t current_slot = 0;
  std::array<THitRect, kChoiceRows> choice_rects{};
  int32_t chosen_row = -1;
  int32_t slide_speed = 50;
  bool font_italic = false;  // kept for "@font"; the glyph renderer has no italic face
  std::vector<std::string> lines;
  std::string path;  // the scene file, as the caller named it
  TMouseHandlers saved_handlers;

  // Set for the length of a scene by ADVrun.
  TPicture* back = nullptr;
  TPicture* base = nullptr;
  TAdvVars* vars = nullptr;
  Tnoty* scene_player = nullptr;
};

// The dialog slot (-1): its set flag and opacity outlive a scene, so a later scene finds the
// slot set before its own "@dialog". Its rect is text_rect and its picture dialog_picture.
struct TDialogSlot {
  uint8_t set = 0;
  uint8_t opacity = 100;
};

extern TAdvState adv;
extern TDialogSlot dialog_slot;

// The slot of a command's slot field: 0..4, or -1 (the dialog slot) where allow_dialog is
// true; anything else is a script error.
TPictureSlot* advSlot(int32_t n);
void advCheckSlot(int32_t n, bool allow_dialog);
