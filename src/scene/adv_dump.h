#pragma once
// Adds scene_vars to the runner's dumps (done once when scene_vars is linked in).
void registerSceneDump();
