#include "raid/raid_screen.h"

#include <algorithm>

#include "dungeon/floor_map.h"
#include "gfx/blend.h"
#include "gfx/effects.h"
#include "gfx/layout.h"
#include "gfx/pack_picture.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/click_wait.h"
#include "input/wait_pace.h"
#include "input/waits.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "raid/raid_banner_place.h"
#include "raid/raid_message.h"
#include "raid/raid_screen_draw.h"
#include "raid/raid_texts.h"
#include "sound/game_sounds.h"
#include "state/game_state.h"

namespace {

constexpr int32_t kFigureFrames = 8;
constexpr int32_t kWalkFirstPicture = 9;  // the party's figure is picture + 9 of pic3
constexpr int32_t kWalkFrameMs = 20;
constexpr int32_t kTurnFrameMs = 100;
constexpr int32_t kPauseMs = 1500;

// The party's walking figure: eight frames of 25 x 40 side by side, two for each way it faces.
class TFigure {
 public:
  explicit TFigure(const TPartyData& party) {
    bm_picLoad(base_folder + kPic3Pack, party.picture + kWalkFirstPicture, strip_);
    frame_.setSize(kRaidFigureW, kRaidFigureH);
  }
  void select(int32_t n) {
    // The old frame is wiped first, so a number outside 0..7 leaves it plain white.
    frame_.fill({0, 0, kRaidFigureW, kRaidFigureH}, kWhite);
    if (n >= 0 && n < kFigureFrames)
      frame_.copyRect({0, 0, kRaidFigureW, kRaidFigureH}, strip_,
                      {n * kRaidFigureW, 0, (n + 1) * kRaidFigureW, kRaidFigureH});
  }
  void lay(TPicture& back, TRect at) const { bm_blendDraw(frame_, back, at, true, 100); }

 private:
  TPicture strip_, frame_;
};

void restoreMap(bool with_band) {
  if (with_band) back_picture.copyRect(kRaidMapBand, base_picture, kRaidMapBand);
  back_picture.copyRect(kFloorMapArea, base_picture, kFloorMapArea);
}

// Once the map has been put back whole, only the figure's last place differs from it: the
// parts of that place inside the band and the map are all a full restore would change.
void restoreUnder(TRect figure) {
  for (const TRect area : {kRaidMapBand, kFloorMapArea}) {
    // A figure across the edge of two areas is restored in two clipped pieces. Where it misses an
    // area, the width or height is not positive and nothing is copied.
    const TRect r{std::max(figure.left, area.left), std::max(figure.top, area.top),
                  std::min(figure.right, area.right), std::min(figure.bottom, area.bottom)};
    if (r.width() > 0 && r.height() > 0) back_picture.copyRect(r, base_picture, r);
  }
}

// Six frames turning on the spot, facing `first` and `first + 1` by turns. After the first
// frame puts the map back whole, only the map under the figure differs from it.
bool turn(TFigure& figure, TRect at, int32_t first) {
  const TRect under{std::max(at.left, kFloorMapArea.left), std::max(at.top, kFloorMapArea.top),
                    std::min(at.right, kFloorMapArea.right),
                    std::min(at.bottom, kFloorMapArea.bottom)};
  int32_t t = 0;
  for (int32_t i = 0; i < 6; ++i) {
    t = 1 - t;
    // Shown results only: the last frame alone, which leaves the picture as the six would.
    if (paceSkipsWalks() && i > 0 && i < 5) continue;
    figure.select(first + t);
    if (i == 0)
      restoreMap(false);
    else if (under.width() > 0 && under.height() > 0)
      back_picture.copyRect(under, base_picture, under);
    figure.lay(back_picture, at);
    presentPicture(back_picture);
    WaitTime(kTurnFrameMs);
    if (!running) return false;
  }
  return true;
}

TRect centreRect(TRaidRoom room) {
  const TRoom* r = raidRoom(room.floor, room.slot);
  // A room that does not exist puts the figure at cell 0, 0 instead of reading through a null
  // pointer.
  const TCell c = r ? centreCell(*r) : TCell{0, 0};
  return raidFigureRect(c.column, c.row);
}

}  // namespace

bool raidClickWait(const std::string& text) {
  if (!clickWait(back_picture, text, TClickWaitShow::EveryStep)) return false;
  click_result = kModeRaidIdle;
  return true;
}

bool TRaidScreen::intro(const TRaidProgress& p) {
  drawRaidScreen(base_picture, p.state);
  playMusic(kRaidMusic);
  backFromBase();
  TPicture banner_picture;
  bm_picLoad(base_folder + kPic3Pack, kBannerIntro, banner_picture);
  const TRect box = raidBannerBox();
  bm_fadeDraw(banner_picture, back_picture, 1, 30, box, back_picture);
  const std::string text = introText(p.state.party);
  if (!raidMessage(back_picture, text, kRaidTrapHit, 0, 0, false, true)) return false;
  if (!raidClickWait(text)) return false;
  bm_fadeDraw(base_picture, back_picture, 0, 30, box, base_picture);
  backFromBase();
  return running;
}

void TRaidScreen::panel(TRaidRoom room, const TRaidState& s) {
  drawRaidPanel(back_picture, room.floor, room.slot, s);
}

void TRaidScreen::banner(int32_t picture) {
  TPicture p;
  bm_picLoad(base_folder + kPic3Pack, picture, p);
  bm_fadeDraw(p, back_picture, 1, 10, raidBannerBox(), back_picture);
}

void TRaidScreen::lay(TRaidLay what, int32_t picture) {
  TPicture p;
  const char* pack = what == TRaidLay::Trap       ? kPicTrapPack
                     : what == TRaidLay::Treasure ? kPicItemPack
                                                  : kPicMonsPack;
  if (what == TRaidLay::Monster) fighting_picture_ = picture;
  if (!bm_picLoad(base_folder + pack, picture, p) || p.empty()) return;
  // The picture keeps its place in the banner, wherever the banner stands.
  const TRect box = raidBannerBox();
  const TRect at = what == TRaidLay::Monster ? kRaidLayMonster : kRaidLaySmall;
  const int32_t dx = box.left - kRaidPictureBox.left, dy = box.top - kRaidPictureBox.top;
  bm_blendDraw(p, back_picture, {at.left + dx, at.top + dy, at.right + dx, at.bottom + dy}, true,
               100);
}

bool TRaidScreen::message(const std::string& text, int32_t kind, int32_t visitor_kind,
                          int32_t number, bool animated) {
  const bool fight = kind == kRaidVisitorStrikes || kind == kRaidMonsterStrikes;
  return raidMessage(back_picture, text, kind, visitor_kind, number, animated, true,
                     fight ? fighting_picture_ : -1);
}

bool TRaidScreen::pause() {
  // This wait has a mode of its own, unlike the one in ending, which runs as idle so that it keeps
  // its full length.
  click_result = kModeRaidPause;
  WaitTime(kPauseMs);
  click_result = kModeRaidIdle;
  return running;
}

bool TRaidScreen::walk(const TRaidProgress& p) {
  const TRaidState& s = p.state;
  if (s.path_last < 0) return running;
  TFigure figure(s.party);
  figure.select(0);
  TRect at = raidFigureRect(s.path[0].column, s.path[0].row);
  TRect drawn = at;
  int32_t t = 0;
  for (int32_t k = 0; k < s.path_last; ++k) {
    t = 1 - t;
    const TCell a = s.path[static_cast<size_t>(k)], b = s.path[static_cast<size_t>(k + 1)];
    int32_t dx = 0, dy = 0, frame = t;
    if (b.column < a.column) frame = 4 + t, dx = -5;
    if (b.column > a.column) frame = 2 + t, dx = 5;
    if (b.row < a.row) frame = 6 + t, dy = -5;
    if (b.row > a.row) frame = t, dy = 5;
    figure.select(frame);
    for (int32_t i = 0; i < 5; ++i) {
      if (k == 0 && i == 0)
        restoreMap(true);
      else
        restoreUnder(drawn);
      // Shown results only: nothing is drawn on the way; the figure appears where it stops.
      if (!paceSkipsWalks()) {
        figure.lay(back_picture, at);
        drawn = at;
        presentPicture(back_picture);
        WaitTime(kWalkFrameMs);
        if (!running) return false;
      }
      at = {at.left + dx, at.top + dy, at.right + dx, at.bottom + dy};
    }
  }
  if (s.path_last > 0)
    restoreUnder(drawn);
  else
    restoreMap(true);
  figure.lay(back_picture, at);
  presentPicture(back_picture);
  return true;
}

bool TRaidScreen::stairs(const TRaidProgress& p, bool arrive) {
  TFigure figure(p.state.party);
  // Leaving turns the figure at the room it stands in. Arriving goes on to the new map, so the
  // current floor must have been changed before this call.
  if (!arrive) return turn(figure, centreRect(p.current), 6);
  drawFloorMap(base_picture, currentFloor());
  TPicture map(kFloorMapArea.width(), kFloorMapArea.height());
  // Only the map part of base is cut out and faded in, so the rest of the screen stays still while
  // the floor changes.
  map.copyRect({0, 0, map.width(), map.height()}, base_picture, kFloorMapArea);
  bm_fadeDraw(map, back_picture, 1, 10, kFloorMapArea, back_picture);
  restoreMap(false);  // the fade keeps what was under the new map's white
  return turn(figure, centreRect(p.target), 0);
}

bool TRaidScreen::ending(const TRaidProgress&, const std::string& line, int32_t sound) {
  if (!raidMessage(back_picture, line, kRaidTrapHit, 0, 0, false, true)) return false;
  // The effect starts after the box has slid in, so sound and text come together.
  playEffect(sound);
  click_result = kModeRaidIdle;  // this pause is not cut short
  WaitTime(kPauseMs);
  return running;
}

bool TRaidScreen::report(const std::string& text) {
  if (!raidMessage(back_picture, text, kRaidTrapHit, 0, 0, false, true)) return false;
  return raidClickWait(text);
}
