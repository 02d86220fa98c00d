/*
 * Holds the help texts and draws them a page at a time. helpPages converts and wraps the texts
 * once, on first use, and returns the same list afterwards. helpPageBlock joins a page to its font
 * and area, and drawHelpPage puts that block in a framed panel over the darkened screen.
 */
#include "screens/help_pages.h"

#include <array>

#include "gfx/layout.h"
#include "gfx/screen.h"
#include "gfx/text_draw.h"
#include "gfx/tint.h"
#include "text/cp932.h"

namespace {

constexpr TColor kPageText{240, 236, 222};
constexpr TColor kFooterText{200, 190, 150};

// A "\r" is a hard line break; neighbouring literals without one join into the same line, and a
// comma starts the next page. The array size must match the number of pages, because a larger one
// would leave null pointers for helpPages to convert. The figures in the texts are plain words, so
// a changed game rule has to be changed here too.
constexpr std::array<const char*, 6> kPages{
    "＜一日の流れ＞\r"
    "一日は町の事務所から始まる。右の行き先から今日の予定を選ぼう。\r"
    "アイテム屋・遺跡・捕獲・アイツ・散歩は、出かけるたびにSPを1使う。\r"
    "情報・増改築・セーブは何度でもタダだ。\r"
    "「店を開店する」で一日が終わる。客が二組までやって来て、ダンジョンを歩き、"
    "罠にかかり、魔物と戦い、宝を探す。入場料と評判が店の稼ぎだ。\r"
    "夜が明けるとロスカルのHPとSPが戻り、魔物も休む。\r\r"
    "＞ロスカル\r客に気持ちよく帰ってもらうのも商売のうち、か。",

    "＜SPと戦闘＞\r"
    "SPはロスカルの残りの体力。出かけるたびに1減り、翌朝には元に戻る。\r"
    "遺跡と捕獲では戦いになる。攻撃や強撃にはSPが要るので、SPが2以上なければ"
    "出かけられない。\r"
    "敵の名前とHPは戦いの窓の上に出る。HPを0にすれば勝ち。\r"
    "負けると所持金の半分を落としてしまう。逃げるのも手だ。\r\r"
    "＞ロスカル\r無理は禁物だな・・・",

    "＜月末の決済＞\r"
    "5日ごとに月末の決済がある。払うのは三つ。\r"
    "・借金の返済：魔王の怒り10ごとに5円増える（怒り0で5円）\r"
    "・小屋の固定資産税：小屋を広げるたびに10円増える\r"
    "・魔物のエサ代：小屋にいる魔物それぞれの分\r"
    "決済のあとで所持金がマイナスなら、店はおしまいだ。\r"
    "状況画面の黄色い二行が、次の決済までの日数と額。払えないときは赤くなる。",

    "＜お店の評判と客＞\r"
    "「お店の評判 A+B」のAは客の満足で上下する評判、Bはダンジョンに置いたお宝の"
    "評価の合計。評判が上がると手ごわい客、金払いのいい客が来るようになり、"
    "物語も進む。\r"
    "状況画面の帯は、明日来る客の割合だ。\r"
    "魔＝魔物の群れ　盗＝盗賊（宝を盗んでいく）　冒＝冒険者　ゲスト＝物語の客",

    "＜魔王の怒りと、店の終わり＞\r"
    "魔物の群れを追い返したり、中で痛めつけたりすると魔王様の怒りが増す。"
    "怒りが増えれば借金の返済も増える。アイツに頼めば200円で10静めてもらえる。\r"
    "店が終わるのは三つのとき。\r"
    "１．魔王の怒りが100に届く\r"
    "２．月末の決済で所持金がマイナスになる\r"
    "３．物語の客に、鍵となるお宝を持ち去られる",

    "＜部屋・罠・宝箱・命令＞\r"
    "部屋：増築の知識で作る。種類ごとに大きさと代金が違い、まわりに1マスの岩が要る。\r"
    "通路：二つの部屋を30円で繋ぐ。どの部屋も通路か階段で繋がっていないと開店できない。\r"
    "階段：300円。次の階を作れるようになる。\r"
    "罠：客にかかる。発動率と回避値で当たり外れが決まり、回数を使い切ると消える。\r"
    "宝箱：お宝を入れる。発見率が低いほど見つかりにくく、箱の罠は開けた客を襲う。\r"
    "お宝：評判になるが、見つかれば持って行かれる。\r"
    "命令：魔物の戦い方。10%は守りを固め、200%は守りを捨てて全力で打つ。",
};

// A CP932 byte is a column: a two-byte character is full width. A line longer than the page
// breaks after its last 、 or 。 when that keeps at least half the line, else between
// characters, so that nothing is cut at the page's edge and no line starts with a lone 。.
constexpr size_t kPageColumns = 64;

bool endsAClause(const std::string& ch) { return ch == sj("、") || ch == sj("。"); }

// Gathers characters in line and moves them to out at a hard break or when the next character
// would pass kPageColumns. The text must already be CP932, since widths are counted in bytes.
std::string wrapped(const std::string& text) {
  std::string out, line;
  size_t clause_end = 0;  // where in line the last clause ended, 0 for none
  // The loop runs one step past the last byte, so the end of the text flushes the last line just
  // as a "\r" does.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r') {
      out += line;
      if (i < text.size()) out += '\r';
      line.clear();
      clause_end = 0;
      continue;
    }
    // bm_charLen counts positions from 1, hence the added 1.
    const size_t len = static_cast<size_t>(bm_charLen(text, static_cast<int32_t>(i) + 1));
    if (line.size() + len > kPageColumns) {
      // With 64 columns, a clause ending at byte 40 is used (80 >= 64) and the rest moves to the
      // next line; one ending at byte 20 is passed over (40 < 64) and the whole line goes out.
      const size_t at = clause_end * 2 >= kPageColumns ? clause_end : line.size();
      out += line.substr(0, at) + '\r';
      line.erase(0, at);
      // What is carried over lies behind the last clause mark, so the new line has none yet.
      clause_end = 0;
    }
    const std::string ch = text.substr(i, len);
    line += ch;
    if (endsAClause(ch)) clause_end = line.size();
    // The loop adds the other 1, so a two-byte character advances i by 2 in all.
    i += len - 1;
  }
  return out;
}

}  // namespace

const std::vector<std::string>& helpPages() {
  static const std::vector<std::string> pages = [] {
    std::vector<std::string> out;
    for (const char* p : kPages) out.push_back(wrapped(sj(p)));
    return out;
  }();
  return pages;
}

TTextBlock helpPageBlock(size_t page) {
  TFont font;
  font.size = 15;
  font.color = kPageText;
  const std::vector<std::string>& pages = helpPages();
  return {page < pages.size() ? pages[page] : std::string(), kHelpText, font, false, {}};
}

void drawHelpPage(TPicture& picture, size_t page) {
  const std::vector<std::string>& pages = helpPages();
  if (page >= pages.size()) return;
  tintRect(picture, {0, 0, picture.width(), picture.height()}, kBlack, 60);
  fillFramed(picture, kHelpPanel, kPanelFrame, kPanelDark);
  // A second frame one pixel inside the first gives the panel a double border.
  drawFrame(picture, {kHelpPanel.left + 1, kHelpPanel.top + 1, kHelpPanel.right - 1,
                      kHelpPanel.bottom - 1},
            kPanelFrame);
  const TTextBlock block = helpPageBlock(page);
  drawTextBlock(picture, block);
  TFont footer = block.font;
  footer.size = 12;
  footer.color = kFooterText;
  const std::string more = page + 1 < pages.size() ? sj("クリックで次へ") : sj("クリックで閉じる");
  bm_textDraw(std::to_string(page + 1) + "/" + std::to_string(pages.size()) + sj("　") + more +
                  sj("（右クリックで閉じる）"),
              kHelpFooter, picture, footer);
}

void drawHelpButton(TPicture& picture) {
  fillFramed(picture, kHelpButton, kPanelFrame, kPanelDark);
  TFont font;
  font.size = 15;
  font.color = kPageText;
  bm_textDraw(sj("？"), {kHelpButton.left + 4, kHelpButton.top + 3, kHelpButton.right,
                          kHelpButton.bottom},
              picture, font);
}
