#include "raid/raid_steps.h"

#include <algorithm>

#include "dungeon/route_finding.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "raid/raid_combat.h"
#include "raid/raid_results.h"
#include "raid/raid_route.h"
#include "raid/raid_texts.h"
#include "state/data_tables.h"
#include "state/game_state.h"

namespace {

constexpr int32_t kMembers = static_cast<int32_t>(TPartyData::kMembers);

TRoom& targetRoom(TRaidProgress& p) {
  // Codes always name a room of the dungeon (nextRoom and the move see to it).
  return *raidRoom(p.target.floor, p.target.slot);
}

void goTo(TRaidProgress& p, int32_t step, int32_t after = -1) {
  p.step = step;
  if (after >= 0) p.after_step = after;
}

// With nobody left to lead, the raid can only end.
bool noLeader(TRaidProgress& p, TRaidView& view) {
  if (memberOf(p.state, 0) != nullptr) return false;
  view.banner(kBannerLeaves);
  goTo(p, kStepWipedOut);
  return true;
}

bool intro(TRaidProgress& p, TRaidView& view) {
  if (!view.intro(p)) return false;
  const TRoom& entrance = *raidRoom(0, 0);
  const bool corridor =
      std::any_of(entrance.links.begin(), entrance.links.end(), [](int8_t l) { return l != -1; });
  // An entrance without corridors goes on by its stairs; with neither, the party turns round
  // at the door, as if it had walked straight back out.
  if (corridor || (entrance.stairs < kFloors && stairsArrival(entrance.stairs, 0) >= 0)) {
    goTo(p, kStepChoose);
  } else {
    view.banner(kBannerLeaves);
    goTo(p, kStepReturned);
  }
  return true;
}

bool choose(TRaidProgress& p, TRaidView& view) {
  const int32_t n = historyUsed(p.state);
  const int32_t code = n > 0 ? p.state.history[static_cast<size_t>(n - 1)] : 0;
  p.current = {code / 100, code % 100};
  view.panel(p.current, p.state);
  const int32_t c = nextRoom(p.state, p.current.slot, p.current.floor);
  p.code = c;
  if (c == kLostCode) {
    goTo(p, kStepLost);
    return true;
  }
  if (c < 0 || raidRoom(c / 100, c % 100) == nullptr) {
    // No room to go to: say so, and let the party find its way out.
    if (c == -1) showMessage(noRoomText());
    view.banner(kBannerLeaves);
    goTo(p, kStepReturned);
    return true;
  }
  p.target = {c / 100, c % 100};
  goTo(p, kStepMove);
  return true;
}

bool move(TRaidProgress& p, TRaidView& view) {
  TRaidState& s = p.state;
  if (p.target.floor == p.current.floor) {
    const TCell from = doorTo(p.current.floor, p.current.slot, p.target.slot).point;
    const TCell to = doorTo(p.current.floor, p.target.slot, p.current.slot).point;
    s.path.fill(kNoCell);
    // A move within one room (back to the entrance from the entrance) has no doors to walk.
    if (onGrid(from) && onGrid(to) && findRoute(from, to, s.path))
      walkPath(s.path, p.current.floor, p.current.slot, p.target.slot);
    const auto end = std::find(s.path.begin(), s.path.end(), kNoCell);
    s.path_last = static_cast<int32_t>(end - s.path.begin()) - 1;
    if (!view.walk(p)) return false;
  } else {
    if (!view.stairs(p, false)) return false;
    dungeon.floor = static_cast<uint8_t>(p.target.floor);
    if (!view.stairs(p, true)) return false;
  }
  if (p.code == 0) {
    view.banner(kBannerLeaves);
    goTo(p, kStepReturned);
  } else {
    goTo(p, kStepTrap);
  }
  return true;
}

bool trap(TRaidProgress& p, TRaidView& view) {
  if (noLeader(p, view)) return true;
  TRoom& room = targetRoom(p);
  TVisitorData& l = *memberOf(p.state, 0);
  // A trap kind outside the table (a save can name one) is no trap.
  if (room.trap == kNone || room.trap >= kTrapCapacity) {
    goTo(p, kStepMonster);
    return true;
  }
  const TTrapData& t = trap_table[room.trap];
  l.points += t.damage / 3 + 1;
  view.panel(p.target, p.state);
  const bool hits = Random(100) <= t.rate && Random(l.speed) <= t.avoid;
  if (hits) {
    view.banner(kBannerTrapHit);
    view.lay(TRaidLay::Trap, room.trap);
    if (!view.message(trapHitText(l, t, room.trap_uses), kRaidTrapHit, l.kind, t.damage, true))
      return false;
    l.hp -= t.damage;
  } else {
    view.banner(kBannerTrapFailed);
    view.lay(TRaidLay::Trap, room.trap);
    if (!view.message(trapFailedText(room.trap_uses), kRaidTrapFailed, l.kind, 0, true))
      return false;
  }
  if (!view.pause()) return false;
  // A save's count of 0 or less would otherwise keep the trap for ever.
  room.trap_uses -= 1;
  if (room.trap_uses <= 0) room.trap = kNone;
  if (l.hp <= 0) {
    view.panel(p.target, p.state);
    goTo(p, kStepFell, kStepMonster);
  } else {
    goTo(p, kStepMonster);
  }
  return true;
}

// The visitor's blow; true when the monster fell.
bool visitorBlow(TRaidProgress& p, TRaidView& view, TMonsterData& m, TVisitorData& l,
                 const TRaidExchange& e, bool& ok) {
  ok =
      view.message(e.visitor_text, kRaidVisitorStrikes, l.kind, e.to_monster, true) && view.pause();
  if (!ok) return false;
  if (l.sp > 0) {
    l.sp -= 1;
    l.points += e.to_monster / 2 + 1;
    m.exp += raidExp(m.level, e.to_monster / 2 + 1);
  }
  m.hp -= e.to_monster;
  if (m.hp > 0) return false;
  view.panel(p.target, p.state);
  l.points += e.to_monster;
  goTo(p, kStepDefeated);
  return true;
}

// The monster's blow; true when the visitor fell. `exp_always` gives the monster the blow's
// experience whether or not it fells the visitor (when it answers a first blow).
bool monsterBlow(TRaidProgress& p, TRaidView& view, TMonsterData& m, TVisitorData& l,
                 const TRaidExchange& e, bool exp_always, bool& ok) {
  ok =
      view.message(e.monster_text, kRaidMonsterStrikes, l.kind, e.to_visitor, true) && view.pause();
  if (!ok) return false;
  if (m.sp > 0) {
    m.sp -= 1;
    m.exp += e.to_visitor / 2 + 1;
    l.points += e.to_visitor / 2 + 1;
  }
  if (exp_always) m.exp += raidExp(m.level, e.to_visitor);
  l.hp -= e.to_visitor;
  if (l.hp > 0) return false;
  view.panel(p.target, p.state);
  if (!exp_always) m.exp += raidExp(m.level, e.to_visitor);
  goTo(p, kStepFell, kStepTreasure);
  return true;
}

// One exchange; false when the program stopped. Sets the step when someone fell.
bool fight(TRaidProgress& p, TRaidView& view, TMonsterData& m, TVisitorData& l, bool& ended) {
  view.panel(p.target, p.state);
  view.banner(kBannerMonster);
  view.lay(TRaidLay::Monster, m.picture);
  const TRaidExchange e = raidExchange(m, l);
  bool ok = true;
  if (m.speed > l.speed) {
    ended = monsterBlow(p, view, m, l, e, false, ok);
    if (!ok || ended) return ok;
    ended = visitorBlow(p, view, m, l, e, ok);
    return ok;
  }
  ended = visitorBlow(p, view, m, l, e, ok);
  if (!ok || ended) return ok;
  ended = monsterBlow(p, view, m, l, e, true, ok);
  return ok;
}

bool monster(TRaidProgress& p, TRaidView& view) {
  if (noLeader(p, view)) return true;
  TRoom& room = targetRoom(p);
  TVisitorData& l = *memberOf(p.state, 0);
  // Only a roster entry can fight; a save may name one past the roster.
  if (room.monster != kNone && room.monster < hut.count && room.monster < kRosterSlots) {
    TMonsterData& m = hut.monsters[room.monster];
    if (m.hp > 0) {
      bool ended = false;
      if (!fight(p, view, m, l, ended)) return false;
      if (ended) return true;
    }
  }
  if (l.sp <= 0) {
    view.panel(p.target, p.state);
    goTo(p, kStepFell, kStepTreasure);
  } else {
    goTo(p, kStepTreasure);
  }
  return true;
}

bool treasure(TRaidProgress& p, TRaidView& view) {
  if (noLeader(p, view)) return true;
  TRoom& room = targetRoom(p);
  TVisitorData& l = *memberOf(p.state, 0);
  const uint8_t item = room.treasure;
  if (item == kNone || item >= kItemCapacity) {
    goTo(p, kStepChoose);
    return true;
  }
  // A box kind outside the table holds its treasure in the open: always found, no trap.
  TBoxData open_box;
  open_box.find_rate = 100;
  open_box.trap_rate = kBoxHasNoTrap;
  const TBoxData& x = room.box < kBoxCapacity ? box_table[room.box] : open_box;
  view.panel(p.target, p.state);
  if (Random(100) >= x.find_rate) {
    view.banner(kBannerNotFound);
    view.lay(TRaidLay::Treasure, item);
    if (!view.message(notFoundText(l), kRaidNotFound, l.kind, 0, true) || !view.pause())
      return false;
    goTo(p, kStepChoose);
    return true;
  }
  l.points += x.trap_damage / 3 + 1;
  view.banner(kBannerFound);
  view.lay(TRaidLay::Treasure, item);
  const std::string found = foundText(l, item_table[item]);
  auto& taken = p.state.party.taken;
  const auto slot = std::find(taken.begin(), taken.end(), -1);
  // With every slot full the party has no room for it, and the treasure stays in its box.
  if (slot != taken.end()) {
    *slot = item;
    room.treasure = kNone;
    room.box = kNone;
  }
  if (x.trap_rate != kBoxHasNoTrap && Random(100) < x.trap_rate &&
      Random(l.speed) <= x.trap_avoid) {
    view.banner(kBannerFound);
    if (!view.message(boxTrapText(found, l, x), kRaidBoxTrap, l.kind, x.trap_damage, true) ||
        !view.pause())
      return false;
    l.hp -= x.trap_damage;
    if (l.hp <= 0) {
      view.panel(p.target, p.state);
      goTo(p, kStepFell, kStepChoose);
      return true;
    }
    goTo(p, kStepChoose);
    return true;
  }
  if (!view.message(found, kRaidFound, l.kind, 0, true) || !view.pause()) return false;
  goTo(p, kStepChoose);
  return true;
}

bool defeated(TRaidProgress& p, TRaidView& view) {
  TRoom& room = targetRoom(p);
  const uint8_t index = room.monster;
  if (index < kRosterSlots) {
    TMonsterData& m = hut.monsters[index];
    m.hp = 0;
    hut.placed[index] = 0;
    room.monster = kNone;
    view.banner(kBannerDefeated);
    const TVisitorData* l = memberOf(p.state, 0);
    if (!view.message(defeatedText(m), kRaidFall, l ? l->kind : 0, 0, true) || !view.pause())
      return false;
  }
  goTo(p, kStepTreasure);
  return true;
}

bool fell(TRaidProgress& p, TRaidView& view) {
  TRaidState& s = p.state;
  const auto m = s.party.members;
  TVisitorData* v[kMembers];
  for (int32_t i = 0; i < kMembers; ++i) v[i] = memberOf(s, i);
  auto hp = [&](int32_t i) { return v[i] ? v[i]->hp : 0; };
  auto sp = [&](int32_t i) { return v[i] ? v[i]->sp : 0; };
  const decltype(m) second_first{m[1], m[2], m[0]}, third_first{m[2], m[1], m[0]};

  if (sp(0) <= 0) {
    if (v[1] && sp(1) > 0 && hp(1) > 0)
      s.party.members = second_first;
    else if ((!v[1] || sp(1) <= 0) && v[2] && sp(2) > 0 && hp(2) > 0)
      s.party.members = third_first;
  }
  if (v[0] && hp(0) <= 0) {
    v[0]->hp = 0;
    view.banner(kBannerFell);
    const TVisitorData* now = memberOf(s, 0);
    if (!view.message(fellText(*v[0]), kRaidFall, now ? now->kind : 0, 0, true) || !view.pause())
      return false;
    if (v[1] && hp(1) > 0)
      s.party.members = second_first;
    else if ((!v[1] || hp(1) <= 0) && v[2] && hp(2) > 0)
      s.party.members = third_first;
  }
  goTo(p, p.after_step);
  if (sp(0) <= 0 && sp(1) <= 0 && sp(2) <= 0) s.heading_home = 0;
  if (hp(0) <= 0 && hp(1) <= 0 && hp(2) <= 0) {
    view.banner(kBannerLeaves);
    goTo(p, kStepWipedOut);
  }
  return true;
}

bool ending(TRaidProgress& p, TRaidView& view, TRaidEnding e) {
  view.panel(p.target, p.state);
  if (!view.ending(p, endingLine(e), endingSound(e))) return false;
  const TRaidSettlement t = settleRaid(p.state, e);
  const std::string report = raidReport(p.state, e, t);
  applySettlement(t);
  if (!view.report(report)) return false;
  goTo(p, kStepCleanUp);
  return true;
}

}  // namespace

bool raidStep(TRaidProgress& p, TRaidView& view) {
  switch (p.step) {
    case kStepIntro:
      return intro(p, view);
    case kStepChoose:
      return choose(p, view);
    case kStepMove:
      return move(p, view);
    case kStepTrap:
      return trap(p, view);
    case kStepMonster:
      return monster(p, view);
    case kStepTreasure:
      return treasure(p, view);
    case kStepDefeated:
      return defeated(p, view);
    case kStepFell:
      return fell(p, view);
    case kStepWipedOut:
      return ending(p, view, TRaidEnding::WipedOut);
    case kStepReturned:
      return ending(p, view, TRaidEnding::Returned);
    case kStepLost:
      return ending(p, view, TRaidEnding::Lost);
    case kStepCleanUp:
      raidCleanUp(p.state);
      goTo(p, kStepFinished);
      return true;
    default:
      // No step leads anywhere else; whatever did, the party is sent out rather than left
      // standing for ever.
      goTo(p, p.step < kStepFinished ? kStepReturned : kStepFinished);
      return true;
  }
}
