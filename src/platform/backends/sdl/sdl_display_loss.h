#pragma once
// When the X server goes away (a logout, a crash of the display), Xlib calls its IO error
// handler and then exit(), which runs SDL's and the game's clean-up against a dead
// connection: that crashed or spun. Ours releases the instance lock, says so on stderr in one
// line and ends the process at once with exit code 1.

// Installs the handler; safe to call more than once. Call once SDL's video part is up.
void watchDisplayLoss();
