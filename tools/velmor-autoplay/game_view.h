#pragma once
// One dump of the runner read for a player: the state, what the game waits for and the labelled
// targets it offers, and the numbers of the records.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "json_value.h"

struct TTarget {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  std::string label;  // UTF-8
};

struct TRoomView {
  int32_t slot = 0;
  int64_t left = 0, top = 0, width = 0, height = 0;
  bool trap = false, box = false, monster = false;
  int64_t trap_kind = -1, trap_uses = 0, box_kind = -1, treasure = -1, monster_slot = -1;
  std::array<int64_t, 4> links{-1, -1, -1, -1};  // the rooms its corridors lead to, -1 free
  int64_t stairs = -1;                           // the floor its stairs lead to, -1 none
};

// A monster of the hut's roster.
struct TMonsterView {
  int32_t slot = 0;
  std::string name;  // UTF-8
  int64_t hp = 0, hp_max = 0, attack = 0, defence = 0, speed = 0, size = 0, feed = 0;
  bool placed = false;
};

class TGameView {
 public:
  explicit TGameView(const std::string& dump_line);

  bool valid() const { return json_.isObject(); }
  const std::string& stateName() const { return json_["main_state_name"].text(); }
  // "menu", "message_click", "scene_click", "scene_choice", "map_pick", "none", ...
  const std::string& waitKind() const { return json_["input"]["kind"].text(); }
  const std::string& waitText() const { return json_["input"]["text"].text(); }
  const std::vector<TTarget>& targets() const { return targets_; }
  std::optional<TTarget> target(const std::string& label) const;
  bool offers(const std::string& label) const { return target(label).has_value(); }

  int64_t hero(const std::string& field) const { return json_["hero"][field].number(); }
  int64_t hutCount() const { return json_["hut"]["count"].number(); }
  // Rooms built on every floor.
  int64_t roomCount() const;
  // The rooms built on floor `floor`, in slot order.
  std::vector<TRoomView> rooms(size_t floor) const;
  // Everything of one kind of stock ("traps", "boxes", "items") counted together.
  int64_t stockTotal(const std::string& kind) const;
  // How many of entry `index` of one kind of stock are in store.
  int64_t stock(const std::string& kind, size_t index) const;
  // The hut's roster in slot order.
  std::vector<TMonsterView> roster() const;
  int64_t hutCapacity() const { return json_["hut"]["capacity"].number(); }
  bool inBattle() const { return !json_["battle"].isNull(); }
  bool inRaid() const { return !json_["raid"].isNull(); }
  std::string raidStep() const { return json_["raid"]["step_name"].text(); }
  int64_t visitsToday() const { return json_["day"]["visits_today"].number(-1); }
  const TJsonValue& json() const { return json_; }

 private:
  TJsonValue json_;
  std::vector<TTarget> targets_;
};
