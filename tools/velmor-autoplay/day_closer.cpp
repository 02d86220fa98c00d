/*
 * Answers one wait at a time from the current view, with no stored plan: whenever a construction
 * screen is up, the rooms are searched again for one without a link, a fix is chosen for the money
 * in hand, and the screen's state name selects the next label. The one thing remembered between
 * waits is whether the previous one was the first pick of a corridor, so the answers must be asked
 * for in order, one call for each wait. An empty answer stands for a right click.
 */
#include "day_closer.h"

#include <algorithm>

#include "dungeon_plan.h"
#include "planned_strategy.h"
#include "town_labels.h"

namespace {

constexpr int64_t kCorridorPrice = 30;
constexpr int64_t kSmallRoomPrice = 60;
const std::string kSmallRoom = "小部屋";

// A negative entry in links is an unused one, so a room counts as linked through its stairs or
// through one entry of 0 or more.
bool linked(const TRoomView& r) {
  return r.stairs >= 0 ||
         std::any_of(r.links.begin(), r.links.end(), [](int64_t l) { return l >= 0; });
}

bool freeLink(const TRoomView& r) {
  return std::any_of(r.links.begin(), r.links.end(), [](int64_t l) { return l < 0; });
}

// Matches the slot number and not the position in the list; the default slot of -1 in a TRoomFix
// stands for no room.
std::optional<TRoomView> roomOf(const TGameView& v, size_t floor, int32_t slot) {
  for (const TRoomView& r : v.rooms(floor))
    if (r.slot == slot) return r;
  return std::nullopt;
}

std::string battleAnswer(const TGameView& v) {
  for (const std::string& c : {kFlee, kAttack, kDefend})
    if (v.offers(c)) return c;
  return v.targets().empty() ? std::string() : targetByIndex(0);
}

// The construction screens, steered towards the fix.
std::string constructionAnswer(const TGameView& v, const TRoomFix& fix) {
  const std::string& state = v.stateName();
  using A = TRoomFix::TAction;
  if (state == "construction_menu") {
    if (fix.action == A::kNone) return "戻る";
    // The floor on show must match before a job is chosen, because the picks that follow are cell
    // labels without a floor in them.
    if (static_cast<size_t>(v.json()["dungeon"]["floor"].number()) != fix.floor)
      return "階の切り替え";
    if (fix.action == A::kLink) return "通路を作る";
    if (fix.action == A::kDismantle) return "撤去する";
    return "増築する";
  }
  // A screen begun on another floor (by a random player) is left for the construction menu.
  if (static_cast<size_t>(v.json()["dungeon"]["floor"].number()) != fix.floor)
    return backLabel(v);
  const std::optional<TRoomView> room = roomOf(v, fix.floor, fix.room);
  if (state == "room_kind") return fix.action == A::kBuild ? kSmallRoom : "戻る";
  if (state == "room_position" && fix.action == A::kBuild && room) {
    // The search covers floor 0 alone, which suffices: roomFix gives kBuild just for the entrance,
    // slot 0 of floor 0.
    const std::optional<std::array<int64_t, 2>> spot = freeSmallRoomSpot(v, *room);
    if (spot) return cellLabel((*spot)[0], (*spot)[1]);
  }
  if (state == "corridor_first" && fix.action == A::kLink && room) return centreCell(*room);
  if (state == "corridor_second" && fix.action == A::kLink) {
    const std::optional<TRoomView> partner = roomOf(v, fix.floor, fix.partner);
    if (partner) return centreCell(*partner);
  }
  if (state == "dismantle_pick" && fix.action == A::kDismantle && room) return centreCell(*room);
  if (state == "removal_menu" && fix.action == A::kDismantle) return "部屋を撤去する";
  return {};  // a right click takes a map pick back to the construction menu
}

}  // namespace

bool shopShut(const TGameView& v) {
  for (size_t f = 0; f < 3; ++f)
    for (const TRoomView& r : v.rooms(f))
      if (!linked(r)) return true;
  return false;
}

// A link on a later floor wins over a dismantling noted earlier, since the link returns at once
// while the other two wait for the loops to end. With 29 in hand and a shut side room, the side
// room comes down; with 30 and a partner with a free link, it is joined.
TRoomFix roomFix(const TGameView& v) {
  using A = TRoomFix::TAction;
  const int64_t money = v.hero("money");
  // Linking mends any shut room; without the money, taking one down; a lone entrance last.
  std::optional<TRoomFix> dismantle, build;
  for (size_t f = 0; f < 3; ++f) {
    const std::vector<TRoomView> rooms = v.rooms(f);
    for (const TRoomView& r : rooms) {
      if (linked(r)) continue;
      TRoomFix fix;
      fix.floor = f;
      fix.room = r.slot;
      for (const TRoomView& p : rooms)
        if (p.slot != r.slot && freeLink(p)) {
          fix.partner = p.slot;
          break;
        }
      const bool entrance = f == 0 && r.slot == 0;
      if (money >= kCorridorPrice && fix.partner >= 0) {
        fix.action = A::kLink;
        return fix;
      }
      if (!entrance && !dismantle) {
        dismantle = fix;
        dismantle->action = A::kDismantle;
      }
      // Both prices are asked for up front, 60 + 30 = 90, because the new room alone leaves the
      // entrance shut. After the build the next call finds two rooms and 30 left, and returns
      // kLink.
      if (entrance && rooms.size() == 1 && money >= kSmallRoomPrice + kCorridorPrice &&
          v.json()["stock"]["room_builds"].at(0).number() > 0) {
        build = fix;
        build->action = A::kBuild;
      }
    }
  }
  if (dismantle) return *dismantle;
  if (build) return *build;
  return {};
}

std::string TDayCloser::answer(const TGameView& v) {
  // Read before it is overwritten: the flag tells of the wait before this one.
  const bool chose_first = chose_first_room_;
  chose_first_room_ = v.stateName() == "corridor_first";
  // A corridor begun by someone else is given up: its first room may be the partner.
  if (v.stateName() == "corridor_second" && !chose_first) return {};
  const std::string& kind = v.waitKind();
  if (v.inBattle()) return battleAnswer(v);
  if (kind == "scene_choice") return targetByIndex(declineEnlargement(v));
  if (kind != "menu" && kind != "map_pick")
    return v.targets().empty() ? kClickAnywhere : targetByIndex(0);
  const std::string& state = v.stateName();
  if (state == "title_menu") return "はじめから";
  // Without the second test, a shut shop that cannot be mended would send the closer into
  // construction, where kNone answers with the way back, and round again.
  if (state == "day_menu") return shopShut(v) && roomFix(v).action != TRoomFix::TAction::kNone
                                      ? kConstruction
                                      : kOpenShop;
  if (state.rfind("construction", 0) == 0 || state.rfind("room_", 0) == 0 ||
      state.rfind("corridor_", 0) == 0 || state == "dismantle_pick" || state == "removal_menu") {
    const std::string a = constructionAnswer(v, roomFix(v));
    // On a map pick the empty answer is passed on as the right click that leaves it; on a menu it
    // falls through to the back label.
    if (!a.empty() || v.waitKind() == "map_pick") return a;
  }
  // A full hut after a catch lets the newcomer go.
  if (state == "capture_release" && !v.targets().empty())
    return targetByIndex(v.targets().size() - 1);
  return backLabel(v);
}
