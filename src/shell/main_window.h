#pragma once
// The main window's life: the start-up step when it is created, the main state machine at its
// first activation, the close step when the player closes it.
#include <cstdint>

// UTF-8; the game's text passes through sj() for the window system's title.
inline constexpr const char* kWindowCaption = "ヴェルモア v1.1";
inline constexpr int32_t kWindowLeft = 100;
inline constexpr int32_t kWindowTop = 100;

// Raised once every step of the start-up ran; the main state machine runs only then.
extern bool startup_complete;

// The start-up step. False when it stopped early (no window, a data table missing): the game
// cannot be played then, and whatever failed has said why.
bool FormCreate();
// The first activation after FormCreate runs the main state machine, which returns only once
// running is down; later activations do nothing.
void FormActivate();
// The close step: releases the long-lived objects once and lowers running; a second call
// does nothing. Called from inside a wait, it lowers running at once and releases once the
// main state machine has returned, so that nothing on the stack draws into a released picture.
void FormClose();
