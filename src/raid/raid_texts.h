#pragma once
// The raid's texts (CP932) and the effects of "\data\sound2.dat" it plays.
#include <cstdint>
#include <string>

#include "state/table_records.h"

inline constexpr int32_t kRaidMusic = 1;  // of "\data\sound1.dat", looping
inline constexpr int32_t kRaidSoundBurst = 1;
inline constexpr int32_t kRaidSoundBlow = 8;
inline constexpr int32_t kRaidSoundFail = 12;
inline constexpr int32_t kRaidSoundSuccess = 13;

std::string introText(const TPartyData& party);
// uses_left is the trap's uses before this one is taken off.
std::string trapHitText(const TVisitorData& leader, const TTrapData& trap, int32_t uses_left);
std::string trapFailedText(int32_t uses_left);
std::string foundText(const TVisitorData& leader, const TItemData& treasure);
// The finding, "???", then the box's trap: the box shows the two halves one after the other.
std::string boxTrapText(const std::string& found, const TVisitorData& leader, const TBoxData& box);
std::string notFoundText(const TVisitorData& leader);
std::string defeatedText(const TMonsterData& monster);
std::string fellText(const TVisitorData& visitor);
// The message box when the next room's code comes out as -1.
std::string noRoomText();
