/*
 * Measures a page with the line tops and masks that ADVdrawText draws with, and gives the first
 * line that loses ink or finds no place; an empty cut means the page fits.
 */
#include "scene/adv_page_fit.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "scene/adv_text.h"

TTextCut advPageCut(TAdvPageKind kind, const std::string& text, TRect rect, const TFont& font) {
  // "@orderstring" types what the line layout of bm_textDraw shows, from the box's edge.
  if (kind == TAdvPageKind::Typed) return textCutIn(text, rect, font, TLineStart::AtEdge);
  const std::vector<std::string> lines = advTextLines(text);
  const std::vector<int32_t> tops = kind == TAdvPageKind::Window
                                        ? advWindowLineTops(rect, font, lines.size())
                                        : std::vector<int32_t>(lines.size(), 0);
  const int32_t height =
      kind == TAdvPageKind::Window ? rect.height() : std::numeric_limits<int32_t>::max();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i >= tops.size()) {
      // Blank lines past the last top lose nothing: with 3 tops and 5 lines, the fourth blank, the
      // call is linesLeftOut(3, 4).
      if (lines[i].empty()) continue;
      return linesLeftOut(tops.size(), i);
    }
    TTextCut cut =
        inkCut(advLineMask(font, lines[i], rect.width()), 0, tops[i], rect.width(), height);
    if (cut.cut) {
      // inkCut sees one line's mask alone, so the line index is filled in here.
      cut.line = i;
      return cut;
    }
  }
  return {};
}
