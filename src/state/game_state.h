#pragma once
// The live game: four global records that a save file holds byte for byte, and the routines
// that keep their rules (the roster, treasures in use, equipment).
#include <cstdint>

#include "state/state_records.h"

extern THeroStatus hero;
extern TStock stock;
extern TDungeon dungeon;
extern TMonsterHut hut;

// Sets the state of a new game: the hero's first values, two monsters (kinds 0 and 1), room
// kind 0 learned, and the entrance alone on floor 0.
void newGame();

// Appends a copy of monster_table[kind] (exp 0, waiting) to the roster. A full hut or a kind
// outside the table shows "パラメータの値に誤りがあります。", changes nothing and gives false.
bool addMonster(int32_t kind);

// Deletes roster entry index; rooms naming it lose their monster, later entries and the rooms'
// references move down by one. An index outside the roster shows the parameter message.
bool removeMonster(int32_t index);

// True when a room of any floor holds the treasure.
bool placedAnywhere(int32_t treasure);
// True when the treasure is in store, placed in a room, or worn by the hero.
bool treasureInUse(int32_t treasure);
// Monthly feed of the roster's monsters 0..count-1, held to the int32 range.
int32_t feedTotal();
// Sum of the rating of every treasure lying in a room, at most 500.
int32_t treasureReputation();
// Sets the hero's five bonus fields from the worn treasure (0 when none).
void applyEquipment();

// Treasures, box kinds and trap kinds that the game state can name: 0..19.
constexpr bool isStoreKind(int32_t k) { return k >= 0 && k < static_cast<int32_t>(kStoreKinds); }
