#pragma once
// The running battle in the runner's dumps, as "battle": null while no battle runs.
void registerBattleDump();
