/*
 * Draws the splash and title pictures from the picture pack, and the title's button labels with,
 * in the enhanced look, a hint for the options key. The labels go over what the picture already
 * holds, so the title picture has to be drawn first.
 */
#include "screens/title_screen.h"

#include <cstdint>

#include "gfx/layout.h"
#include "gfx/pack_picture.h"
#include "gfx/text_draw.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/look_setting.h"
#include "text/cp932.h"

namespace {

void drawScreenPicture(int32_t n, TPicture& picture) {
  drawPackPicture(base_folder + kPic3Pack, n, picture, 0, 0);
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const std::array<std::string, 2>& titleLabels() {
  static const std::array<std::string, 2> labels{sj("はじめから"), sj("続きから")};
  return labels;
}

void drawSplashPicture(TPicture& picture) { drawScreenPicture(13, picture); }
void drawTitlePicture(TPicture& picture) { drawScreenPicture(14, picture); }

void drawTitleButtons(TPicture& picture) {
  TFont font;
  font.size = 18;
  font.color = kBlack;
  for (size_t i = 0; i < kTitleButtons.size(); ++i)
    bm_edgeTextDraw(titleLabels()[i], kTitleButtons[i], picture, font, kWhite);
  // The enhanced look names the options key, so a new player finds the settings.
  if (!classicLook()) {
    font.size = 12;
    font.color = TColor{250, 250, 250};  // pure white is the key colour
    bm_textDraw(sj("Escキー：オプション"), kTitleOptionsHint, picture, font);
  }
}
