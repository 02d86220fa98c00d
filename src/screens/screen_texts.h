#pragma once
// The two text arrays that the menu screens share: the side menu's nine labels and the
// message lines of the screen in force. Screens fill them before they draw; nothing is saved.
#include <array>
#include <span>
#include <string>

// Labels of side-menu entries 0..8 (CP932).
extern std::array<std::string, 9> side_labels;
// Message lines: line 0 is shown while no entry is hovered, line i + 1 for entry i. The day
// menu and the trader need ten; one spare keeps any caller that passes last = 10 inside.
extern std::array<std::string, 11> message_lines;

// Empties all nine labels.
void clearSideLabels();
// Message lines from lines, the rest empty.
void setMessageLines(std::span<const std::string> lines);
