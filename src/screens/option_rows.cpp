/*
 * Gives each row of the options screen its text and its step to the next value. optionRowText and
 * stepOption switch on the same row numbers, so a new setting needs a case in both. Only the
 * settings passed in are changed.
 */
#include "screens/option_rows.h"

#include <array>

#include "text/cp932.h"

namespace {

// Steps a value through 0..count-1, round.
int32_t around(int32_t value, int32_t count, bool forward) {
  // Adding count keeps a step below zero in range: 0 backward with count 4 gives (-1 + 4) % 4 = 3.
  return ((value + (forward ? 1 : -1)) % count + count) % count;
}

std::string times(int32_t n) { return std::to_string(n) + sj("倍"); }

std::string yesNo(bool on) { return on ? sj("する") : sj("しない"); }

}  // namespace

std::string optionRowText(const TPlayerSettings& s, int32_t row) {
  switch (row) {
    case 0:
      return sj("音楽の音量　　") + std::to_string(s.music_volume);
    case 1:
      return sj("効果音の音量　") + std::to_string(s.effects_volume);
    case 2:
      return sj("消音　　　　　") + yesNo(s.mute);
    case 3: {
      static const std::array<const char*, 4> names{"1倍", "2倍", "4倍", "結果のみ"};
      // The value indexes names unchecked, so raid_speed must lie in 0..3.
      return sj("侵入者の速さ　") + sj(names[static_cast<size_t>(s.raid_speed)]);
    }
    case 4:
      return sj("戦闘の速さ　　") + times(s.battle_speed);
    case 5:
      return sj("文字の表示　　") + (s.text_at_once ? sj("一度に") : sj("一文字ずつ"));
    case 6:
      return sj("オートセーブ　") + yesNo(s.autosave);
    case 7:
      return sj("画面の見た目　") + (s.classic ? sj("クラシック") : sj("新しい"));
    case 8:
      return sj("画面の大きさ　") + times(s.scale);
    case 9:
      return sj("全画面　　　　") + yesNo(s.full_screen);
    case kOptionHelp:
      return sj("ヘルプを読む（F1）");
    default:
      return sj("閉じる");
  }
}

void stepOption(TPlayerSettings& s, int32_t row, bool forward) {
  switch (row) {
    case 0:
      // Down from the full volume first: a player who looks for it wants it quieter.
      s.music_volume = around(s.music_volume / 10, 11, !forward) * 10;
      break;
    case 1:
      // Eleven steps cover 0 to 100 in tens. Forward from 0 wraps to 100, and an odd value such as
      // 45 is first cut to 4 and so becomes 30.
      s.effects_volume = around(s.effects_volume / 10, 11, !forward) * 10;
      break;
    case 2:
      s.mute = !s.mute;
      break;
    case 3:
      s.raid_speed = static_cast<TRaidSpeed>(around(static_cast<int32_t>(s.raid_speed), 4, forward));
      break;
    case 4:
      // With two speeds both directions do the same.
      s.battle_speed = s.battle_speed == 2 ? 1 : 2;
      break;
    case 5:
      s.text_at_once = !s.text_at_once;
      break;
    case 6:
      s.autosave = !s.autosave;
      break;
    case 7:
      s.classic = !s.classic;
      break;
    case 8:
      // The scale runs from 1 to 3, so it is shifted to 0..2 for the step and back: 3 forward
      // gives 1.
      s.scale = around(s.scale - 1, 3, forward) + 1;
      break;
    case 9:
      s.full_screen = !s.full_screen;
      break;
    default:
      break;
  }
}
