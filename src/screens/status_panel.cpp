/*
 * Draws the status screen: the hero's and dungeon's figures as text, then the bar of expected
 * visitors. One text serves both looks; the enhanced look edits its line breaks to make room for
 * the month's bill, then finds the bill's position by laying out the same text again. The bar is
 * composed in a picture of its own from segments based on the live odds, and copied into place
 * last.
 */
#include "screens/status_panel.h"

#include "gfx/layout.h"
#include "gfx/text_draw.h"
#include "gfx/text_layout.h"
#include "platform/look_setting.h"
#include "screens/bill_lines.h"
#include "screens/help_pages.h"
#include "gfx/text_masks.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "state/month_bill.h"
#include "state/save_slots.h"
#include "state/visitor_odds.h"
#include "text/cp932.h"

namespace {

std::string num(int64_t v) { return std::to_string(v); }

// A negative index or one past the table reads as nothing equipped.
std::string equippedName() {
  const int32_t e = hero.equipped;
  if (e < 0 || static_cast<size_t>(e) >= item_table.size()) return sj("なし");
  return item_table[static_cast<size_t>(e)].name;
}

constexpr TColor kGuestNavy{0, 0, 128};
constexpr TColor kMonsterGreen{0, 128, 0};
constexpr TColor kThiefRed{255, 0, 0};
constexpr TColor kAdventurerBlue{0, 0, 255};
constexpr TColor kShortRed{255, 70, 70};
constexpr TColor kBillYellow{250, 230, 150};

}  // namespace

namespace {

// The enhanced look's text: a size smaller, one blank line fewer, and two lines left free
// under the money for the month's bill, which is drawn in its own colour.
constexpr int32_t kBillLine = 12;  // the first of the two, counted from 0

std::string enhancedStatusText() {
  std::string t = statusText();
  // Drop the blank line under the date and open two under the money.
  const size_t first_break = t.find('\r');
  t.erase(first_break + 1, 1);
  const std::string money_line = sj("所持金 : ");
  const size_t money_at = t.find(money_line);
  const size_t money_end = t.find('\r', money_at);
  t.insert(money_end + 1, "\r\r");
  return t;
}

void drawEnhancedStatus(TPicture& picture) {
  TFont font;
  font.size = 16;
  font.color = kWhite;
  const std::string text = enhancedStatusText();
  bm_edgeTextDraw(text, kCentralPanel, picture, font, kBlack);
  // Must use the same text, rectangle and font as the drawing above, or the bill would not land in
  // its gap.
  const std::vector<TPlacedLine> lines = placeLines(text, kCentralPanel, font);
  if (lines.size() <= static_cast<size_t>(kBillLine + 1)) return;
  const TBillLines bill = billLines(monthCharges(), hero.day, hero.money);
  TFont bill_font = font;
  bill_font.size = 13;
  bill_font.color = bill.short_of_money ? kShortRed : kBillYellow;
  const int32_t top = kCentralPanel.top + lines[kBillLine].y;
  bm_edgeTextDraw(bill.when + "\r" + bill.what,
                  {kCentralPanel.left + 8, top + 2, kCentralPanel.right, kCentralPanel.bottom},
                  picture, bill_font, kBlack);
  drawHelpButton(picture);
}

}  // namespace

// enhancedStatusText relies on the date being the first line, a blank line following it, and the
// exact money label; change them together.
std::string statusText() {
  const THeroStatus& h = hero;
  std::string t;
  const auto line = [&t](const std::string& s) { t += s + "\r"; };
  line(sj("　") + dateText(h.day));
  line("");
  line(sj("ロスカル・ノア"));
  line("LV : " + num(h.level));
  // Widened before adding, so maximum plus bonus cannot overflow 32 bits.
  line("HP : " + num(h.hp) + "/" + num(static_cast<int64_t>(h.hp_max) + h.hp_bonus));
  line("SP : " + num(h.sp) + "/" + num(static_cast<int64_t>(h.sp_max) + h.sp_bonus));
  line(sj("攻撃力 : ") + num(h.attack) + " + (" + num(h.attack_bonus) + ")");
  line(sj("防御力 : ") + num(h.defence) + " + (" + num(h.defence_bonus) + ")");
  line(sj("素早さ : ") + num(h.speed) + " + (" + num(h.speed_bonus) + ")");
  line(sj("経験値 : ") + num(h.exp) + " / 100");
  line("");
  line(sj("装備品 : ") + equippedName());
  line(sj("所持金 : ") + num(h.money) + sj("円"));
  line("");
  line(sj("ダンジョンのステータス"));
  line(sj("お店の評判 : ") + num(h.reputation) + "+" + num(treasureReputation()));
  line(sj("魔王の怒り : ") + num(h.anger));
  return t;
}

// Works in whole numbers: share 33 gives 858 / 10 = 85.8, so 86, and share 100 gives 260, the
// bar's full width.
int32_t barX(int32_t share) { return static_cast<int32_t>(roundHalfEven(26LL * share, 10)); }

// Each start comes from the summed shares, not from rounded widths, so rounding errors do not add
// up. At guest level -1 there is no guest segment: odds of 40 and 30 start the thieves at 104 and
// the adventurers at 182.
std::vector<TBarSegment> visitorBarSegments() {
  if (guestLevel() == -1) {
    const int32_t p10 = visitorOdds(10), p11 = visitorOdds(11);
    return {{kMonsterGreen, 0, sj("魔")},
            {kThiefRed, barX(p10), sj("盗")},
            {kAdventurerBlue, barX(p10 + p11), sj("冒")}};
  }
  // Guests take the first half, so the monsters start at 130 and the other starts are shifted by
  // 50: odds of 10 and 30 put the thieves at 156 and the adventurers at 234.
  const int32_t p20 = visitorOdds(20), p21 = visitorOdds(21);
  return {{kGuestNavy, 0, sj("ゲスト")},
          {kMonsterGreen, barX(50), sj("魔")},
          {kThiefRed, barX(p20 + 50), sj("盗")},
          {kAdventurerBlue, barX(p20 + p21 + 50), sj("冒")}};
}

void drawStatusPanel(TPicture& picture) {
  picture.font = TFont{};
  picture.font.size = 18;
  picture.font.color = kWhite;
  if (classicLook())
    bm_edgeTextDraw(statusText(), kCentralPanel, picture, picture.font, kBlack);
  else
    drawEnhancedStatus(picture);

  TPicture bar(kVisitorBarWidth, kVisitorBarHeight);
  TFont label_font;
  label_font.size = 15;
  label_font.color = TColor{250, 250, 250};  // pure white is the transparent key
  // Each label is drawn right after its own fill, so the next segment's fill cuts off a label that
  // runs too far. Filling all the segments first would let labels spill over their neighbours.
  for (const TBarSegment& s : visitorBarSegments()) {
    bar.fill({s.start_x, 0, kVisitorBarWidth, kVisitorBarHeight}, s.colour);
    drawMask(bar, s.start_x, 3, *lineMask(label_font, s.label), label_font.color);
  }
  picture.draw(kVisitorBarX, kVisitorBarY, bar);
}
