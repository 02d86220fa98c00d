#pragma once
// The game's records in the runner's dumps (hero, stock, dungeon, hut, scene_vars) and its
// save image, registered through shell/runner_hooks.h.
void registerGameDumpSections();
