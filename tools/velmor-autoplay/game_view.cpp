/*
 * Turns one dump line into typed records. The constructor parses the line once and copies the
 * click targets out, while the other methods walk the kept JSON on each call and build their
 * answer afresh. Lists are bounded by size(), which is 0 for a value that is not an array, so a
 * dump without rooms or stock gives empty or zero results.
 */
#include "game_view.h"

TGameView::TGameView(const std::string& dump_line) : json_(TJsonValue::parse(dump_line)) {
  const TJsonValue& list = json_["input"]["targets"];
  for (size_t i = 0; i < list.size(); ++i) {
    const TJsonValue& t = list.at(i);
    const TJsonValue& r = t["rect"];
    // The four numbers are edges in the order left, top, right, bottom, not a width and height.
    targets_.push_back({static_cast<int32_t>(r.at(0).number()),
                        static_cast<int32_t>(r.at(1).number()),
                        static_cast<int32_t>(r.at(2).number()),
                        static_cast<int32_t>(r.at(3).number()), t["label"].text()});
  }
}

std::optional<TTarget> TGameView::target(const std::string& label) const {
  // With a label offered twice, the first in dump order wins.
  for (const TTarget& t : targets_)
    if (t.label == label) return t;
  return std::nullopt;
}

namespace {
// As the game tells a free slot: by its left edge, which a taken-down room keeps at -1 while its
// width stays as it was.
bool inUse(const TJsonValue& room) { return room["left"].number(-1) != -1; }
}  // namespace

int64_t TGameView::roomCount() const {
  const TJsonValue& floors = json_["dungeon"]["rooms"];
  // Counted room by room, as a taken-down room stays in its floor's list and the list's size would
  // count it too.
  int64_t n = 0;
  for (size_t f = 0; f < floors.size(); ++f)
    for (size_t r = 0; r < floors.at(f).size(); ++r)
      if (inUse(floors.at(f).at(r))) ++n;
  return n;
}

std::vector<TRoomView> TGameView::rooms(size_t floor) const {
  // The dump's mark for an empty place; as the fallback too, it makes a missing number read as
  // none.
  constexpr int64_t kNone = 255;
  std::vector<TRoomView> out;
  const TJsonValue& list = json_["dungeon"]["rooms"].at(floor);
  for (size_t r = 0; r < list.size(); ++r) {
    const TJsonValue& room = list.at(r);
    // Free slots are skipped but numbering is kept: with slot 1 free, the entry at index 1 of the
    // result has slot 2.
    if (!inUse(room)) continue;
    out.push_back({static_cast<int32_t>(r), room["left"].number(), room["top"].number(),
                   room["width"].number(), room["height"].number(),
                   room["trap"].number(kNone) != kNone, room["box"].number(kNone) != kNone,
                   room["monster"].number(kNone) != kNone});
    TRoomView& v = out.back();
    // Turns the dump's 255 into the -1 that the view's fields use for none.
    const auto kindOf = [&](const char* key) {
      const int64_t k = room[key].number(kNone);
      return k == kNone ? int64_t{-1} : k;
    };
    v.trap_kind = kindOf("trap");
    v.trap_uses = room["trap_uses"].number();
    v.box_kind = kindOf("box");
    v.treasure = kindOf("treasure");
    v.monster_slot = kindOf("monster");
    v.stairs = kindOf("stairs");
    // Links are taken as they stand, without the 255 mapping.
    for (size_t k = 0; k < v.links.size(); ++k) v.links[k] = room["links"].at(k).number(-1);
  }
  return out;
}

int64_t TGameView::stockTotal(const std::string& kind) const {
  const TJsonValue& list = json_["stock"][kind];
  int64_t n = 0;
  for (size_t i = 0; i < list.size(); ++i) n += list.at(i).number();
  return n;
}

int64_t TGameView::stock(const std::string& kind, size_t index) const {
  return json_["stock"][kind].at(index).number();
}

std::vector<TMonsterView> TGameView::roster() const {
  std::vector<TMonsterView> out;
  const TJsonValue& hut = json_["hut"];
  // The hut's own count bounds the roster, not the length of the list; `monsters` and `placed` are
  // read in parallel by slot.
  const int64_t count = hut["count"].number();
  for (int64_t i = 0; i < count; ++i) {
    const TJsonValue& m = hut["monsters"].at(static_cast<size_t>(i));
    out.push_back({static_cast<int32_t>(i), m["name"].text(), m["hp"].number(),
                   m["hp_max"].number(), m["attack"].number(), m["defence"].number(),
                   m["speed"].number(), m["size"].number(), m["feed"].number(),
                   hut["placed"].at(static_cast<size_t>(i)).number() != 0});
  }
  return out;
}
