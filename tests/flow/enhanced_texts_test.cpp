// The enhanced look's added texts show whole where they are drawn: the help pages, the day
// menu's lines with their costs, and the construction menu's, measured as the lint measures.
#include <gtest/gtest.h>

#include "flow/construction/construction_costs.h"
#include "flow/day/day_menu.h"
#include "gfx/layout.h"
#include "gfx/text_fit.h"
#include "platform/look_setting.h"
#include "screens/help_pages.h"
#include "screens/menu_screen.h"
#include "text/cp932.h"

namespace {

class EnhancedTexts : public ::testing::Test {
 protected:
  void SetUp() override { setClassicLook(false); }
  void TearDown() override { setClassicLook(true); }
};

TEST_F(EnhancedTexts, EveryHelpPageFitsItsPanel) {
  ASSERT_GE(helpPages().size(), 6u);
  for (size_t p = 0; p < helpPages().size(); ++p) {
    const TTextCut cut = blockCut(helpPageBlock(p));
    EXPECT_FALSE(cut.cut) << "page " << p << " line " << cut.line << ": " << cut.why;
  }
}

TEST_F(EnhancedTexts, TheDayMenuLinesKeepTheHerosWordsAndFitThePanel) {
  const std::vector<std::string>& classic = dayMenuLines();
  const std::vector<std::string>& enhanced = dayMenuHoverLines();
  ASSERT_EQ(enhanced.size(), classic.size());
  for (size_t i = 0; i < enhanced.size(); ++i) {
    EXPECT_EQ(enhanced[i].rfind(classic[i], 0), 0u) << i;  // the hero's line comes first
    const TTextCut cut = blockCut(messagePanelBlock(enhanced[i]));
    EXPECT_FALSE(cut.cut) << i << ": " << cut.why;
  }
  // The outings say they cost a point of stamina; the free entries say they are free.
  for (size_t i : {1u, 2u, 3u, 4u, 5u}) EXPECT_NE(toUtf8(enhanced[i]).find("SP1"), std::string::npos) << i;
  for (size_t i : {6u, 9u}) EXPECT_NE(toUtf8(enhanced[i]).find("無料"), std::string::npos) << i;
}

TEST_F(EnhancedTexts, TheConstructionLinesFitPanelD) {
  TFont font;
  font.size = 15;
  font.color = kWhite;
  for (const std::string& line : constructionHoverLines()) {
    const TTextCut cut = textCutIn(line, kDungeonPanelD, font);
    EXPECT_FALSE(cut.cut) << toUtf8(line) << ": " << cut.why;
  }
  EXPECT_NE(toUtf8(constructionHoverLines()[2]).find("30円"), std::string::npos);
}

}  // namespace
