#pragma once
// What the shop day's states pass on (the visitor let in, the raids of the day); filled in as
// its screens are built.
struct TShopDayContext {};
