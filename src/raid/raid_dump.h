#pragma once
// The running raid in the runner's dumps, as "raid"; out of the dump while no raid runs.
void registerRaidDump();
