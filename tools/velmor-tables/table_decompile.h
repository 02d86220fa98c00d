#pragma once
// A table file back to its source form. Compiling the result gives the same bytes, except for
// what the source cannot carry (bytes outside the fields, records beyond the table's
// capacity): each such loss is reported as a warning.
#include <cstdint>
#include <string>
#include <vector>

#include "state/data_tables.h"

// False (with errors) when the file cannot be read as the table; warnings may come either way.
bool decompileTable(const std::vector<uint8_t>& image, const std::string& file_name,
                    const TTableInfo& table, std::string& toml_text,
                    std::vector<std::string>& errors, std::vector<std::string>& warnings);
