#pragma once
// The picture numbers of the tables and the save checked against the packs as they are: a
// pack may hold fewer entries than its directory's 50, and a number past its last entry would
// only reach the pack's internal message box.
#include <cstdint>
#include <optional>
#include <string>

#include "state/data_tables.h"
#include "state/table_ranges.h"

// The pictures the pack at base + its game path offers: its entry count, or 50 when it cannot
// be read (its drawing then says so itself).
int32_t packPictures(const std::string& base, const char* pack);

struct TTablePictureFault {
  TTableId table;
  TRangeFault fault;
};

// The first record of the loaded tables whose picture the packs under base do not have.
std::optional<TTablePictureFault> tablePictureFault(const std::string& base);
