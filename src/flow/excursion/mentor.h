#pragma once
// The mentor アイツ: his lines and menu, the scenes of a visit, and the services he sells.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gfx/picture.h"

// His seven lines (line 0 with no entry under the pointer, 1..6 the menu's entries) and the
// six labels of his menu, CP932.
const std::vector<std::string>& mentorLines();
const std::vector<std::string>& mentorLabels();

// The scenes of "\data\aitu.adv" that a visit plays, in order, marking them seen in
// hero.mentor_scenes: "アイツ0" on the first visit, "アイツ1" from the third on, and
// "アイツ新入荷" once at each stage that brings new room kinds.
std::vector<std::string> takeMentorScenes();

// The prices and amounts of his services.
inline constexpr int32_t kHpServicePrice = 50;
inline constexpr int32_t kSpServicePrice = 150;
inline constexpr int32_t kAngerServicePrice = 200;
inline constexpr int32_t kHealingPrice = 50;
inline constexpr int32_t kHpServiceAmount = 30;
inline constexpr int32_t kSpServiceAmount = 10;
inline constexpr int32_t kAngerServiceAmount = 10;
inline constexpr int32_t kHealingAmount = 30;

// What a service came to: his answer (a message wait) and, when the secret art was shown, the
// colour the screen flashes towards.
struct TMentorDeal {
  std::string message;
  std::optional<TColor> flash;
  friend bool operator==(const TMentorDeal&, const TMentorDeal&) = default;
};

// Menu entries 0..2: HP, SP, the demon lord's anger. Paid only with money enough.
TMentorDeal mentorService(int32_t choice);

// Room kinds 0..mentorHighestKind(stage) not yet known, in kind order.
std::vector<int32_t> teachableKinds();
// Teaches a room kind for its learn_price.
TMentorDeal learnKind(int32_t kind);

// Monster healing asks for its price before the roster is shown.
bool healingAffordable();
// Heals roster entry i by 30 for 50 円; one at full HP needs nothing.
TMentorDeal healMonster(int32_t i);

// "我らが秘術は安くはない・・・(Please Click!!)" (CP932)
std::string tooDearText();
