#pragma once
// Whether a scene page shows whole in its text window, by the layout of the command that
// draws it: the text window of "@outstring" and "@select", the typed lines of "@orderstring",
// the scroll of "@strslide" (which has no last line, only a width).
#include <string>

#include "gfx/picture.h"
#include "gfx/text_fit.h"

enum class TAdvPageKind { Window, Typed, Scroll };

TTextCut advPageCut(TAdvPageKind kind, const std::string& text, TRect rect, const TFont& font);
