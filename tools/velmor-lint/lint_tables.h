#pragma once
// The data tables of the folder being checked, read through the game's own table reader:
// into records for the rules that look at values, or into the game's own tables for the rules
// that measure texts with the screens' own routines.
#include <array>
#include <vector>

#include "platform/files.h"
#include "state/data_tables.h"
#include "state/table_image.h"
#include "velmor-lint/lint_facts.h"

// False when the file is missing or does not parse (the table rules report that).
template <class R>
bool readLintTable(const TLintInput& in, TTableId id, std::vector<R>& records) {
  const TTableInfo& t = tableInfo(id);
  std::vector<uint8_t> bytes;
  if (readFileBounded(in.data_dir + "/" + t.stem + ".dat", kTableFileLimit, bytes) != TFileRead::Ok)
    return false;
  TTableImageInfo info;
  return parseTableImage(bytes, t.capacity, records, info) == TTableParse::Ok;
}

// The records become the game's table; the rest of it stays all zero.
template <class R, size_t N>
bool loadLintTable(const TLintInput& in, TTableId id, std::array<R, N>& table) {
  std::vector<R> records;
  if (!readLintTable(in, id, records)) return false;
  table = {};
  for (size_t i = 0; i < records.size() && i < N; ++i) table[i] = records[i];
  return true;
}
