#pragma once
// What the states of the main state machine share: the message wait, scenes, music, and the
// side menu's hit rectangles with their labels.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "gfx/picture.h"

// The town's frame colour (status, day menu, information) and the trader's.
inline constexpr TColor kTownFrame{100, 55, 28};
inline constexpr TColor kTraderFrame{100, 0, 0};

// Shows one text in the message panel of back_picture and waits, in steps of 100 ms, until any
// button is released (input mode -1). False when the program stopped.
bool messageWait(const std::string& text_cp932);

// Plays a scene of a scene file ("\data\item.adv"...) on back_picture and base_picture with
// scene_vars. False when the program stopped during it.
bool playScene(const std::string& file, const std::string& label_cp932);
// A story scene of "\data\base.adv".
bool playStory(const std::string& label_cp932);

// Music (looping) and effects of the shared sound player; nothing while it does not exist.
void playMusic(int32_t entry);
void stopSounds();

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
