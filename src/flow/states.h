#pragma once
// The states of the main state machine, one routine each. A routine draws its screen, waits for
// the player, acts and sets main_state. Its result says whether the loop then shows
// back_picture and waits 10 ms, or runs the next state at once.
#include <cstdint>

enum class TAfter { Present, AtOnce };
using TStateRoutine = TAfter (*)();

// The routine of a state; nullptr for a state that the table does not list (the loop then only
// shows back_picture and waits).
TStateRoutine stateRoutine(int32_t state);

// Title (title_states.cpp).
TAfter stateSplash();        // 0
TAfter stateTitlePicture();  // 1
TAfter stateTitleMenu();     // 2
TAfter stateNewGame();       // 3
TAfter stateContinue();      // 4
// Story (story_check.cpp).
TAfter stateStoryCheck();  // 5
// The top of a day (day_states.cpp).
TAfter stateDayStatus();  // 9
TAfter stateDayMenu();    // 10
// The trader (trader_states.cpp).
TAfter stateTraderArrive();  // 11
TAfter stateShopMenu();      // 12
TAfter stateListSetUp();     // 13
TAfter stateList();          // 14
TAfter stateBuyBox();        // 15
TAfter stateBuyTrap();       // 16
TAfter stateBuyTreasure();   // 17
TAfter stateSellMonster();   // 18
TAfter stateSellTreasure();  // 19
// Saving (save_state.cpp).
TAfter stateSave();  // 68
// Information (information_states.cpp).
TAfter stateInformationMenu();  // 70
TAfter stateGoodsList();        // 71
TAfter stateMonsterList();      // 72

// Main states by name.
inline constexpr int32_t kStateSplash = 0;
inline constexpr int32_t kStateTitlePicture = 1;
inline constexpr int32_t kStateTitleMenuNo = 2;
inline constexpr int32_t kStateNewGame = 3;
inline constexpr int32_t kStateContinueNo = 4;
inline constexpr int32_t kStateStory = 5;
inline constexpr int32_t kStateDayStatus = 9;
inline constexpr int32_t kStateDayMenuNo = 10;
inline constexpr int32_t kStateTrader = 11;
inline constexpr int32_t kStateShopMenu = 12;
inline constexpr int32_t kStateListSetUp = 13;
inline constexpr int32_t kStateList = 14;
inline constexpr int32_t kStateBuyBox = 15;
inline constexpr int32_t kStateTreasureHunt = 20;
inline constexpr int32_t kStateCapture = 24;
inline constexpr int32_t kStateMentor = 30;
inline constexpr int32_t kStateWalk = 35;
inline constexpr int32_t kStateConstruction = 40;
inline constexpr int32_t kStateOpenShop = 64;
inline constexpr int32_t kStateSaveNo = 68;
inline constexpr int32_t kStateInformation = 70;
inline constexpr int32_t kStateGoodsList = 71;
inline constexpr int32_t kStateMonsterList = 72;
