#pragma once
// The labels of the town's menus and the battle commands, in UTF-8 as the dumps give them.
#include <string>

#include "game_view.h"

inline const std::string kTrader = "アイテム屋へ行く";
inline const std::string kRuins = "遺跡に宝探し";
inline const std::string kCapture = "モンスターの捕獲";
inline const std::string kMentor = "アイツの所へ行く";
inline const std::string kWalk = "散歩";
inline const std::string kInformation = "情報を見る";
inline const std::string kConstruction = "増改築";
inline const std::string kOpenShop = "店を開店する";
inline const std::string kSaveGame = "セーブする";
inline const std::string kLetIn = "　中に入れる";
inline const std::string kAttack = "攻撃";
inline const std::string kStrongAttack = "強撃";
inline const std::string kDefend = "防御";
inline const std::string kFlee = "逃走";

// The row of a scene choice that turns the hut's enlargement down (the first row otherwise).
size_t declineEnlargement(const TGameView& v);
