#pragma once
// What the keys do. Each stands for the mouse: Return or Space is a left click, Backspace a
// right click, a digit picks that entry of the menu or list, the arrows move the highlight
// through the entries. The player's own keys hurry a raid or a battle, mute the sound and
// open the options.
#include <functional>
#include <string>

void keyPressed(const std::string& name);
void keyReleased(const std::string& name);
// What the options key opens; installed by the shell. Not opened again while it is open.
void setOptionsOpener(std::function<void()> open);
// What F1 opens (the help pages); installed by the shell.
void setHelpOpener(std::function<void()> open);
// True once the options key or F1 was pressed while an overlay they open is open (it then
// closes); asking clears it. One overlay at a time: a key pressed under one only closes it.
bool optionsCloseAsked();
// A real pointer move ends the keyboard's highlight.
void pointerMoved();
