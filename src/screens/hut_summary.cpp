/*
 * Builds the hut's figures as one text and draws it over a fresh copy of the base picture. The
 * live hut and feedTotal() are read on every call, so the panel follows the current state.
 */
#include "screens/hut_summary.h"

#include "gfx/layout.h"
#include "gfx/screen.h"
#include "gfx/text_draw.h"
#include "screens/menu_screen.h"
#include "screens/screen_texts.h"
#include "state/game_state.h"
#include "text/cp932.h"

std::string hutSummaryText(int32_t capacity, int32_t owned, int32_t feed_total, int32_t tax) {
  // Takes 64 bits so that the total of feed and tax, widened before the addition, cannot overflow.
  const auto n = [](int64_t v) { return std::to_string(v); };
  return sj("  モンスターの飼育小屋\r最大飼育数：") + n(capacity) + sj("匹") + "\r" +
         sj("現在の飼育数：") + n(owned) + sj("匹") + "\r" + "\r" + sj("月々のエサ代合計：") +
         n(feed_total) + sj("円") + "\r" + sj("月々の固定資産税：") + n(tax) + sj("円") + "\r" +
         sj("合計金額：") + n(static_cast<int64_t>(feed_total) + tax) + sj("円");
}

void drawHutSummary() {
  back_picture.copyRect({0, 0, back_picture.width(), back_picture.height()}, base_picture,
                        {0, 0, base_picture.width(), base_picture.height()});
  // The full copy above wiped the labels from back_picture, so they are drawn again.
  drawSideLabels(back_picture, side_labels, 8);
  TFont font;
  font.size = 17;
  font.color = kWhite;
  const std::string text = hutSummaryText(hut.capacity, hut.count, feedTotal(), hut.tax);
  bm_edgeTextDraw(text, kCentralPanel, back_picture, font, kBlack);
}
