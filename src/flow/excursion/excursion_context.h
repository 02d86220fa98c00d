#pragma once
// What the excursions' states pass on (the ruin or ground chosen, the monster kind met); filled
// in as their screens are built.
struct TExcursionContext {};
