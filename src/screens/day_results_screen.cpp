/*
 * Writes day results over the central panel, at once or faded in. showMonthSettlement darkens and
 * writes on base itself before fading that area into shown, so base keeps the settlement
 * afterwards.
 */
#include "screens/day_results_screen.h"

#include "gfx/effects.h"
#include "gfx/layout.h"
#include "gfx/screen.h"
#include "gfx/text_draw.h"

void drawDayResults(TPicture& picture, const std::string& text) {
  TFont font;
  font.size = 18;
  font.color = kWhite;
  bm_edgeTextDraw(text, kDayResultsText, picture, font, kBlack);
}

void showMonthSettlement(TPicture& base, TPicture& shown, const std::string& text) {
  constexpr TRect r = kDayResultsText;
  bm_colorShift(base, r, 100, 100, 100, false, false);
  drawDayResults(base, text);
  TPicture panel(r.width(), r.height());
  panel.copyRect({0, 0, r.width(), r.height()}, base, r);
  bm_fadeDraw(panel, shown, 1, 10, r, base);
}
