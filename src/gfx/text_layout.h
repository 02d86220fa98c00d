#pragma once
// The line layout shared by the plain and the outlined text: the text's lines drawn on a white
// scratch picture of the rect's size, ready to be laid onto the target.
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/picture.h"

// The lines on white, and where their ink lies: the picture holds only white and the font
// colour, which is never white.
struct TTextScratch {
  TPicture picture;          // empty when only the ink was asked for
  std::vector<uint8_t> ink;  // width * height, 1 where a line's ink lies
  int32_t width = 0, height = 0;  // of the ink map when there is no picture
  int32_t inkWidth() const { return picture.empty() ? width : picture.width(); }
  int32_t inkHeight() const { return picture.empty() ? height : picture.height(); }
};

// Turns a pure white font colour into (250,250,250) on the font itself: white is the
// transparent key of every text routine.
void keepTextVisible(TFont& font);

// Where a line begins: after a blank, as every plain and outlined text has it, or at the
// rect's left edge, where the scenes' text window begins its lines, so that a page typed out
// starts at the same place as a page shown at once.
enum class TLineStart { AfterBlank, AtEdge };

// Lines start at y = 5, each prefixed with a blank unless told to start at the edge. A line is
// drawn only while its y lies above the scratch height less the font size; fonts below 19
// points advance by size + 5, larger ones by the height of "Ｏ" + 10.
// Without the picture when only the ink map is needed (it is all that laying a text on unscaled
// or outlined reads).
enum class TScratchParts { PictureAndInk, InkOnly };
TTextScratch layoutText(const std::string& text, TRect rect, const TFont& font,
                        TLineStart start = TLineStart::AfterBlank,
                        TScratchParts parts = TScratchParts::PictureAndInk);

// How far right of the rect's left edge the ink of one line reaches as the layout draws it
// (after its blank), the outline of the outlined text included; 0 for a line without ink.
// Screens use it to keep a gauge beside a line clear of its figures.
int32_t lineInkReach(const std::string& line, const TFont& font);

// The text's lines as the layouts split it: at each \r, a final \r giving no empty line.
std::vector<std::string> textLines(const std::string& text);

// One line as the layout above places it: its text with the blank in front (when it has one),
// its top in the rect, and whether a line break followed it in the text.
struct TPlacedLine {
  std::string text;
  int32_t y = 0;
  bool broken = false;
};
// The lines the layout draws, in order; those it leaves out are not there.
std::vector<TPlacedLine> placeLines(const std::string& text, TRect rect, const TFont& font,
                                    TLineStart start = TLineStart::AfterBlank);

// What of the text the layout above shows in the rect: the lines it draws, each cut where the
// rect ends (lineShownWithin). Typing this instead of the whole text shows the same pixels
// and never lays out what cannot be seen.
std::string textShownIn(const std::string& text, TRect rect, const TFont& font,
                        TLineStart start = TLineStart::AfterBlank);
