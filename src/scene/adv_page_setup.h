#pragma once
// What "@dialog" and "@font" set for the pages after them, read from their lines as the
// commands read them (script errors throw TScriptError): the scene checker uses the same.
#include <string>

#include "gfx/picture.h"

// The text window a "@dialog" line sets, in order (left <= right, top <= bottom).
TRect advDialogRect(const std::string& line);
// The font a "@font" line sets (the line loses its keyword, as the dispatch hands it on).
void advReadFont(std::string& line, TFont& font, bool& italic);
