#pragma once
// The construction screens in the runner's dumps, as "construction": the floor shown, the room
// or room kind in work (room_index: whichever the screens chose last), the corridor's first
// room and the list in force. Only while a construction state runs, so the dumps of every
// other screen stay as they were.
void registerConstructionDump();
