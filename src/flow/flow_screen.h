#pragma once
// What the states of the main state machine share: the message wait and the sounds (from the
// layers below), scenes, and the side menu's hit rectangles with their labels.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "gfx/picture.h"
#include "screens/message_wait.h"
#include "sound/game_sounds.h"

// The town's frame colour (status, day menu, information) and the trader's.
inline constexpr TColor kTownFrame{100, 55, 28};
inline constexpr TColor kTraderFrame{100, 0, 0};

// Plays a scene of a scene file ("\data\item.adv"...) on back_picture and base_picture with
// scene_vars. False when the program stopped during it.
bool playScene(const std::string& file, const std::string& label_cp932);
// A story scene of "\data\base.adv".
bool playStory(const std::string& label_cp932);

// menu_rects entries 0..8 as the side menu, those with an empty label (or beyond last)
// disabled, each entry labelled for the runner.
void enterSideMenu(std::span<const std::string> labels, int32_t last);
// menu_rects entries 0..n-1 from rects, labelled; the others disabled.
void enterMenu(std::span<const TRect> rects, std::span<const std::string> labels);

// The slot screen on back_picture with the slots' texts as labels, menu_rects entries 0..2 from
// rects, shown in the window.
void showSlotScreen(const std::array<TRect, 3>& rects);

// The choice of the wait that just ended: the entry, or -1 for a right click.
int32_t menuChoice();
