#include "flow/shop_day/shop_day_states.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "dungeon/corridor_check.h"
#include "flow/flow_context.h"
#include "flow/flow_screen.h"
#include "flow/shop_day/day_totals.h"
#include "flow/shop_day/level_gains.h"
#include "flow/shop_day/month_rules.h"
#include "flow/shop_day/recovery.h"
#include "fx/effects.h"
#include "gfx/layout.h"
#include "gfx/screen.h"
#include "input/click_wait.h"
#include "input/waits.h"
#include "scene/adv_vars.h"
#include "screens/day_results_screen.h"
#include "screens/menu_screen.h"
#include "state/data_tables.h"
#include "state/day_vars.h"
#include "state/game_state.h"
#include "text/cp932.h"

namespace {

constexpr int32_t kVisitsPerDay = 2;

// The values must stand in the order of TShopDaySnapshot's fields.
TShopDaySnapshot takeSnapshot() { return {hero, stock, dungeon, hut, visitor_table}; }

// The window closed mid-day: the game goes back to how it stood when the shop opened, and the
// loop ends (it sees running down whatever state is named).
TStep putBackOpenedDay(TShopDayContext& c, TMainState here) {
  if (c.opened) {
    hero = c.opened->hero;
    stock = c.opened->stock;
    dungeon = c.opened->dungeon;
    hut = c.opened->hut;
    visitor_table = c.opened->visitors;
    c.opened.reset();
  }
  day_sales = 0;
  day_anger_change = 0;
  day_reputation_change = 0;
  return goTo(here);
}

// A state reached without opening the shop (a test, the runner) still has a day to put back.
void keepOpenedDay(TShopDayContext& c) {
  // A snapshot already held is never replaced: one taken again after a raid would contain that
  // raid's changes, and putting it back would no longer undo them.
  if (!c.opened) c.opened = takeSnapshot();
}

// The day is settled: the story check follows with nothing to put back.
TStep toStoryCheck(TShopDayContext& c) {
  c.opened.reset();
  return goTo(TMainState::kStoryCheck);
}

// Up to 20 bytes of the name, never half a two-byte character.
std::string sceneName(const std::string& name) {
  size_t n = 0;
  while (n < name.size() && n < kAdvTextMax) {
    const size_t len = isLeadByte(static_cast<unsigned char>(name[n])) ? 2 : 1;
    // With a limit of 20, a two-byte character starting at byte 19 (n = 19) would end at 21, so
    // the name stops at 19 bytes. A lead byte with nothing after it is dropped too.
    if (n + len > kAdvTextMax || n + len > name.size()) break;
    n += len;
  }
  return name.substr(0, n);
}

bool playHeroLevelUp(const TShopDayServices& s, const TLevelGains& g) {
  scene_vars.num[1] = g.hp;
  scene_vars.num[2] = g.sp;
  scene_vars.num[3] = g.attack;
  scene_vars.num[4] = g.defence;
  scene_vars.num[5] = g.speed;
  return s.play(sj("ノアLVアップ"));
}

// Goes through the roster in order and plays one scene for each monster that rises. The level goes
// up before the scene, the strengths only after it, by the player's answer. Returns false as soon
// as a scene is cut short.
bool playMonsterLevelUps(const TShopDayServices& s) {
  const size_t count = std::min<size_t>(hut.count, hut.monsters.size());
  for (size_t i = 0; i < count; ++i) {
    TMonsterData& m = hut.monsters[i];
    if (!raiseMonsterLevel(m)) continue;
    // The scene gets the values from before the training; slot 0 is kept for the answer.
    scene_vars.num[1] = m.picture;
    scene_vars.num[2] = m.hp_max;
    scene_vars.num[3] = m.sp_max;
    scene_vars.num[4] = m.attack;
    scene_vars.num[5] = m.defence;
    scene_vars.num[6] = m.speed;
    scene_vars.num[7] = m.friendship;
    scene_vars.player_name = sceneName(m.name);
    // No answer (a scene cut short or without its choice) trains nothing.
    scene_vars.num[0] = -1;
    if (!s.play(sj("魔物LVアップ"))) return false;
    trainMonster(m, scene_vars.num[0]);
  }
  return true;
}

}  // namespace

TStep stateOpenShop(TFlowContext& ctx) {
  const std::string refusal = checkCorridors();
  if (!refusal.empty()) {
    messageWait(refusal);
    return goTo(TMainState::kDayMenu);
  }
  // Totals and snapshot are touched only after the corridors pass, so a refused opening changes
  // neither.
  resetDayTotals();
  ctx.shop_day.opened = takeSnapshot();
  stopSounds();
  return goTo(TMainState::kNextVisitor);
}

TStep stateNextVisitor(TFlowContext& ctx) {
  TShopDayContext& c = ctx.shop_day;
  keepOpenedDay(c);
  if (visits_today >= kVisitsPerDay) return goToAtOnce(TMainState::kDayEnd);
  ++visits_today;
  int32_t party = -1;
  const int32_t r = c.services.visitor(party);
  if (r < 0 || !running) return putBackOpenedDay(c, TMainState::kNextVisitor);
  visiting_party = party;  // a visitor turned away at the door was still the day's visitor
  if (r == 1) return goToAtOnce(TMainState::kNextVisitor);
  return goTo(TMainState::kRaid);
}

TStep stateRaid(TFlowContext& ctx) {
  TShopDayContext& c = ctx.shop_day;
  keepOpenedDay(c);
  // The number is checked before it indexes the table; a bad one skips the raid, and the visit
  // stays counted.
  if (visiting_party < 0 || visiting_party >= static_cast<int32_t>(party_table.size())) {
    std::fprintf(stderr, "velmor: visiting party %d is not in the party table; no raid\n",
                 visiting_party);
    return goTo(TMainState::kNextVisitor);
  }
  const int32_t r = c.services.raid(party_table[static_cast<size_t>(visiting_party)]);
  if (r < 0 || !running) return putBackOpenedDay(c, TMainState::kRaid);
  return goTo(TMainState::kNextVisitor);
}

TStep stateDayEnd(TFlowContext& ctx) {
  TShopDayContext& c = ctx.shop_day;
  keepOpenedDay(c);
  drawMenuBackground(base_picture, 0, 0, kTownFrame);
  bm_slideDraw(base_picture, back_picture, 2, 60, {0, 0, kClientWidth, kClientHeight},
               back_picture);
  if (!running) return putBackOpenedDay(c, TMainState::kDayEnd);

  // The results text reads the hero's new values, so the totals are applied first. Leaving at the
  // wait below undoes them through the snapshot.
  applyDayTotals();
  const std::string results = dayResultsText();
  drawDayResults(back_picture, results);
  if (!clickWait(back_picture, results)) return putBackOpenedDay(c, TMainState::kDayEnd);
  // The totals are now part of the hero; left standing, they would be added again if this state
  // ran once more.
  day_sales = 0;
  day_anger_change = 0;
  day_reputation_change = 0;

  // The rest comes before the level-up, so healing uses the old maximum. A hero with 30 of 90 HP
  // and no bonus heals to 60, and a level worth 5 HP then makes it 65 of 95.
  recoverMonsters(hut);
  recoverHero(hero);
  stopSounds();

  if (const std::optional<TLevelGains> g = raiseHeroLevel(hero)) {
    if (!playHeroLevelUp(c.services, *g)) return putBackOpenedDay(c, TMainState::kDayEnd);
  }
  if (!playMonsterLevelUps(c.services)) return putBackOpenedDay(c, TMainState::kDayEnd);

  // INT32_MAX + 1 would overflow, so the count restarts at 0, which also divides by 5 and leads to
  // a month's end. Normally day 4 becomes 5 and settles the month, while 5 becomes 6 and does not.
  hero.day = hero.day == INT32_MAX ? 0 : hero.day + 1;
  if (hero.day % kDaysPerMonth == 0) return goTo(TMainState::kMonthEnd);
  return toStoryCheck(c);
}

TStep stateMonthEnd(TFlowContext& ctx) {
  TShopDayContext& c = ctx.shop_day;
  keepOpenedDay(c);
  // The settlement darkens the screen as the day left it (the results' background, or the
  // picture of the last level scene) and fades in over it.
  const TMonthCharges charges = monthCharges();
  const std::string text = monthText(charges, hero.money);
  payMonth(charges);
  showMonthSettlement(base_picture, back_picture, text);
  if (!clickWait(back_picture, text)) return putBackOpenedDay(c, TMainState::kMonthEnd);

  if (hutExtensionOffered(hero.money, hut)) {
    // Only the player's own "増築する" builds: an answer the scene never gave builds nothing.
    scene_vars.num[0] = 1;
    if (!c.services.play(sj("小屋増築"))) return putBackOpenedDay(c, TMainState::kMonthEnd);
    if (scene_vars.num[0] == 0) enlargeHut();
  }
  return toStoryCheck(c);
}
