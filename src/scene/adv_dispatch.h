/*
 * Lets the line loop turn a matched keyword into a call, with position as the only link between
 * the two tables.
 */
#pragma once
// The handler of every keyword of kAdvKeywords, at the same index.
#include <array>
#include <string>

#include "scene/adv_commands.h"
#include "scene/adv_keywords.h"

using TAdvHandler = bool (*)(std::string& line);

inline constexpr std::array<TAdvHandler, 26> kAdvHandlers{{
    advWait,         advDialog,       advDrawBmp,   advGetBackBmp, advSetBackBmp,
    advFillColor,    advBitmap,       advBmpCr,     advBmpChange,  advBmpTurn,
    advSceneChange1, advSceneChange2, ADVbmpshow1,  advBmpFlash1,  advFont,
    advOutString,    advOrderString,  advTextLine,  advStrSlide,   advPlaySound,
    advStopSound,    advHen,          advRandom,    advGoto,       advIf,
    advSelect,
}};
// This compares lengths only, so a new keyword needs its handler put at the same place by hand.
static_assert(kAdvHandlers.size() == kAdvKeywords.size());
