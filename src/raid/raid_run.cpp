#include "raid/raid_run.h"

// Until the raid is built, a party that comes in leaves again at once, changing nothing.
TRaidRunResult raidRun(const TPartyData&) { return kRaidEnded; }
