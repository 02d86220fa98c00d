/*
 * Puts together the raid's messages from fixed CP932 pieces and the names and numbers of the
 * records passed in. The functions only build strings; the caller shows them and changes hit
 * points, uses and rooms itself.
 */
#include "raid/raid_texts.h"

#include "text/cp932.h"

std::string introText(const TPartyData& party) {
  return sj("パーティ名：") + party.name + "\r\r" + party.description;
}

std::string trapHitText(const TVisitorData& leader, const TTrapData& trap, int32_t uses_left) {
  // The trap step shows this before it lowers the count, hence the 1 taken off here: a trap with 3
  // uses reads as 2 left.
  return sj("<トラップ成功！！>") + "\r" + leader.name + sj("に") + std::to_string(trap.damage) +
         sj("のダメージを与えた！") + "\r" + sj("残り発動回数：") + std::to_string(uses_left - 1) +
         sj("回");
}

std::string trapFailedText(int32_t uses_left) {
  return sj("<トラップ失敗・・・>") + "\r" + sj("何も起きなかった・・・") + "\r" +
         sj("残り発動回数：") + std::to_string(uses_left - 1) + sj("回");
}

std::string foundText(const TVisitorData& leader, const TItemData& treasure) {
  return leader.name + sj("は宝を発見した！！。") + "\r\r" + treasure.name + sj("を取られた・・・");
}

std::string boxTrapText(const std::string& found, const TVisitorData& leader, const TBoxData& box) {
  return found + "???" + box.name + sj("のトラップが発動した。") + "\r\r" + leader.name + sj("は") +
         std::to_string(box.trap_damage) + sj("のダメージを受けた。");
}

std::string notFoundText(const TVisitorData& leader) {
  return leader.name + sj("は宝の存在に気付かなかった。");
}

std::string defeatedText(const TMonsterData& monster) {
  return monster.name + sj("は倒れたので、") + "\r" + sj("飼育部屋へ戻されました。");
}

std::string fellText(const TVisitorData& visitor) { return visitor.name + sj("は倒れた。"); }

// The choose step shows this for code -1 alone; other codes without a room send the party home
// without it.
std::string noRoomText() { return sj("f_1の値が-1です。"); }
