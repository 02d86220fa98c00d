#pragma once
// Reading the parameter forms that several picture commands share.
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/picture.h"

// Four fields from `first` (1-based): a five-character tag before the left edge and ")" after
// the bottom edge, as in "rect(20,400,772,600)". Edges outside twice the screen are script
// errors (so no command can size a picture without bound).
TRect advRectFields(const std::vector<std::string>& fields, size_t first);
// The same bounds for a rectangle already read.
void advCheckRect(const TRect& r);
// An opacity field: 0..100 percent.
uint8_t advOpacity(int32_t value);
// Put in order so that left <= right and top <= bottom.
TRect advOrdered(TRect r);
// Drops `strip` leading characters (and then one blank, if one follows and `blank` is set)
// from the line, and splits what is left at commas.
std::vector<std::string> advParams(std::string& line, size_t strip, bool blank = false);
std::string advStrip(const std::string& line, size_t strip, bool blank);
