#pragma once
// The careful keeper's view of his monsters: how strong one is, which waiting one to place,
// whether a ground's catch would be better, and which one a full hut lets go.
#include <cstdint>
#include <optional>
#include <vector>

#include "game_view.h"
#include "state/table_records.h"

// Inner cells of a small room: the largest monster the keeper's rooms take.
inline constexpr int64_t kSmallRoomCells = 9;

// One number to rank monsters by: blows count twice, defence and a quarter of the HP once.
int64_t strength(const TMonsterView& monster);
int64_t strength(const TMonsterData& kind);

// The strongest monster of the roster marked waiting that fits a small room and has at least
// half its HP.
std::optional<size_t> bestWaiting(const std::vector<TMonsterView>& roster,
                                  const std::vector<bool>& waiting);

// Whether the weakest kind of a ground fits and beats the weakest monster of the hut.
bool catchBetter(const TGameView& view, const TMonsterData& weakest_kind);

// The target to click on the release list of a full hut: the weakest waiting monster, or the
// newcomer (the list's last entry) when it is weaker still or too big for the rooms.
size_t releaseChoice(const TGameView& view);
