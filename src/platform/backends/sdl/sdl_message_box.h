#pragma once
// The game's own modal message box: a small window drawn with the game's fonts, so that its
// Japanese text reads the same on every machine, whatever X fonts or locale it has. Private to
// the SDL backend; SDL's video part must be running.
#include <SDL.h>

#include <functional>
#include <string>

// Shows the box until OK, Enter, Space or Escape, or its close box dismisses it; centred over
// `owner` when there is one, else on the screen. While it is up, mouse and key input meant
// for other windows is dropped, `repaint_owner` runs when the owner is exposed, and every
// other event (a close request, the end of a sound) waits in SDL's queue until after the box.
// False, with nothing shown, when the box cannot be created.
bool runSdlMessageBox(const std::string& text_utf8, const std::string& caption_utf8,
                      SDL_Window* owner, const std::function<void()>& repaint_owner);
