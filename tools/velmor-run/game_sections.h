#pragma once
// The game's records in the runner's dumps: the game state's sections (hero, stock, dungeon,
// hut) and save image, which it registers itself once asked, and the scene variables.
void registerGameDumpSections();
