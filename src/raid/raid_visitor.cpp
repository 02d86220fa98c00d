/*
 * Draws who comes in two steps, first the kind by percentage odds and then a number within that
 * kind, and lets a scene ask whether to take them in. Kind and number together make both the
 * scene's label and the party index, so the two must be drawn before the scene runs. raidVisitor
 * drives these steps; the answer comes back through scene_vars, and only a refusal changes the
 * day's totals.
 */
#include "raid/raid_visitor.h"

#include "gfx/screen.h"
#include "input/waits.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/random.h"
#include "scene/adv_run.h"
#include "state/day_vars.h"
#include "state/game_state.h"
#include "state/visitor_odds.h"
#include "text/cp932.h"

// The odds are widths of neighbouring bands on 0..99, and the adventurer takes what is left. At g
// = -1, with odds of 30 and 20, r = 29 is a monster, 30 a thief and 50 an adventurer. At other
// levels the guest holds 0..49 first.
TVisitorKind visitorKindFor(int32_t g, int32_t r) {
  if (g == -1) {
    const int32_t p10 = visitorOdds(10), p11 = visitorOdds(11);
    if (r < p10) return kVisitorMonster;
    if (r < p10 + p11) return kVisitorThief;
    return kVisitorAdventurer;
  }
  const int32_t p20 = visitorOdds(20), p21 = visitorOdds(21);
  if (r < 50) return kVisitorGuest;
  if (r < 50 + p20) return kVisitorMonster;
  if (r < 50 + p20 + p21) return kVisitorThief;
  return kVisitorAdventurer;
}

TNumberRange visitorNumberRange(int32_t g, TVisitorKind kind, int32_t stage, int32_t reputation) {
  // At -1 the kind plays no part, only stage and reputation do; at other levels stage and
  // reputation are ignored.
  if (g == -1) {
    if (stage <= 4) return {0, reputation >= 20 ? 1 : 0};
    if (stage <= 8) return {1, 2};
    if (stage <= 11) return {3, 6};
    if (stage <= 14) return {4, 8};
    if (stage == 15) return {7, 9};
    return {0, 0};
  }
  if (kind == kVisitorGuest) return {g, g};
  switch (g) {
    case 0:
      return {0, 1};
    case 1:
      return {1, 3};
    case 2:
      return {3, 6};
    default:
      return {4, 8};
  }
}

int32_t partyIndexOf(TVisitorKind kind, int32_t n) {
  switch (kind) {
    case kVisitorThief:
      return n;
    case kVisitorMonster:
      return n + 10;
    case kVisitorAdventurer:
      return n + 20;
    case kVisitorGuest:
      break;
  }
  return n + 30;
}

std::string arrivalLabel(TVisitorKind kind, int32_t n) {
  const char* word = kind == kVisitorThief        ? "盗賊"
                     : kind == kVisitorMonster    ? "魔物"
                     : kind == kVisitorAdventurer ? "冒険者"
                                                  : "ゲスト";
  return sj(word) + std::to_string(n);
}

void bookTurnedAway(TVisitorKind kind) {
  day_reputation_change -= 3;
  switch (kind) {
    case kVisitorMonster:
      day_anger_change += 3;
      break;
    case kVisitorThief:
      day_sales -= 10;
      break;
    case kVisitorAdventurer:
    case kVisitorGuest:
      day_anger_change -= 3;
      break;
  }
}

int32_t raidVisitor(int32_t& party_out) {
  const int32_t g = guestLevel();
  const TVisitorKind kind = visitorKindFor(g, Random(100));
  const TNumberRange range = visitorNumberRange(g, kind, hero.stage, hero.reputation);
  // The + 1 lets high itself come up: the range 3..6 gives 3 + Random(4).
  const int32_t n = range.low + Random(range.high - range.low + 1);

  // Set before the scene starts, because the scene works on this same record.
  if (kind == kVisitorGuest) scene_vars.num[1] = hero.guest_points;
  ADVrun(back_picture, base_picture, scene_vars, arrivalLabel(kind, n),
         base_folder + kStrengeScenes);
  if (!running) return -1;

  party_out = partyIndexOf(kind, n);
  if (scene_vars.num[0] == 1) {
    bookTurnedAway(kind);
    return 1;
  }
  return 0;
}
