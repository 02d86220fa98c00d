#include "flow/states.h"

TStateRoutine stateRoutine(int32_t state) {
  switch (state) {
    case 0:
      return stateSplash;
    case 1:
      return stateTitlePicture;
    case 2:
      return stateTitleMenu;
    case 3:
      return stateNewGame;
    case 4:
      return stateContinue;
    case 5:
      return stateStoryCheck;
    case 9:
      return stateDayStatus;
    case 10:
      return stateDayMenu;
    case 11:
      return stateTraderArrive;
    case 12:
      return stateShopMenu;
    case 13:
      return stateListSetUp;
    case 14:
      return stateList;
    case 15:
      return stateBuyBox;
    case 16:
      return stateBuyTrap;
    case 17:
      return stateBuyTreasure;
    case 18:
      return stateSellMonster;
    case 19:
      return stateSellTreasure;
    case 68:
      return stateSave;
    case 70:
      return stateInformationMenu;
    case 71:
      return stateGoodsList;
    case 72:
      return stateMonsterList;
    default:
      return nullptr;
  }
}
