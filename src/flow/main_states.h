#pragma once
// Every state of the main state machine, under the game's own numbers. The numbers are the
// game's: the runner's dump shows them, and each activity owns a block of them.

enum class TMainState : int {
  // The title (title/).
  kSplash = 0,
  kTitlePicture = 1,
  kTitleMenu = 2,
  kNewGame = 3,
  kContinue = 4,
  // The story check after a new game, a load, a day, a month and the last ruin (story/).
  kStoryCheck = 5,
  // The top of a day (day/).
  kDayStatus = 9,
  kDayMenu = 10,
  // The trader (trader/).
  kTraderArrive = 11,
  kShopMenu = 12,
  kListSetUp = 13,
  kList = 14,
  kBuyBox = 15,
  kBuyTrap = 16,
  kBuyTreasure = 17,
  kSellMonster = 18,
  kSellTreasure = 19,
  // Excursions (excursion/): the ruins, the capture grounds, the mentor and the walk.
  kRuinList = 20,
  kRuinChosen = 21,
  kRuinEnter = 22,
  kRuinBattle = 23,
  kGroundList = 24,
  kGroundChosen = 25,
  kCaptureBattle = 26,
  kCaptureRelease = 27,
  kMentorArrive = 30,
  kMentorServices = 31,
  kMentorKnowledge = 32,
  kMentorHealing = 33,
  kWalk = 35,
  // Construction (construction/).
  kConstructionEnter = 40,
  kConstructionMenu = 41,
  kRoomKind = 42,
  kRoomPosition = 43,
  kCorridorFirst = 45,
  kCorridorSecond = 46,
  kDismantlePick = 50,
  kRemovalMenu = 51,
  kFurnishPick = 55,
  kPlacementMenu = 56,
  kPlaceTrap = 57,
  kPlaceBox = 58,
  kPlaceTreasure = 59,
  kPlaceMonster = 60,
  kMonsterOrder = 61,
  kPlaceStairs = 62,
  kEquipment = 63,
  // The shop day (shop_day/).
  kOpenShop = 64,
  kNextVisitor = 65,
  kRaid = 66,
  kDayEnd = 67,
  kSave = 68,  // the day menu's save command (day/)
  kMonthEnd = 69,
  // Information (information/).
  kInformation = 70,
  kGoodsList = 71,
  kMonsterList = 72,
};
