#pragma once
// Table sources (TOML, UTF-8) to the game's table files. Every error names the source file
// and the line it concerns.
#include <cstdint>
#include <string>
#include <vector>

#include "state/data_tables.h"

// Compiles the text of one table's source; source_name is the name used in messages.
// False (with at least one error) when anything is wrong; image is then empty.
bool compileTableSource(const std::string& toml_text, const std::string& source_name,
                        const TTableInfo& table, std::vector<uint8_t>& image,
                        std::vector<std::string>& errors);
