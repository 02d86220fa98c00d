#pragma once
// The file form shared by the nine data tables: a signed 32-bit last index L, then L + 1
// records of the table's size. Parsing checks the counts against the bytes present before it
// touches a record; the game's loader, velmor-tables and the table lint all use it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/le_bytes.h"
#include "state/record_codec.h"

// The largest table file read at all. The nine tables hold at most 41 records of at most 244
// bytes (10 KB); this leaves room for a modded table with records beyond the capacity, which
// are cut off, and refuses a file that no table could be before it is read.
inline constexpr uint64_t kTableFileLimit = 64 * 1024;

struct TTableImageInfo {
  int32_t last_index = -1;
  uint64_t records_claimed = 0;  // L + 1 (0 when L < 0)
  uint64_t records_dropped = 0;  // beyond the capacity, not loaded
  uint64_t trailing_bytes = 0;   // after the last record, ignored
};

enum class TTableParse {
  Ok,
  NoHeader,        // fewer than 4 bytes
  RecordsMissing,  // the file ends before the records that L claims
};

// Parses up to `capacity` records into out (which is cleared first). Records beyond the
// capacity are counted in info.records_dropped and not read.
template <class R>
TTableParse parseTableImage(const std::vector<uint8_t>& bytes, size_t capacity, std::vector<R>& out,
                            TTableImageInfo& info) {
  out.clear();
  info = {};
  if (bytes.size() < 4) return TTableParse::NoHeader;
  info.last_index = readI32LE(bytes.data());
  if (info.last_index < 0) {
    info.trailing_bytes = bytes.size() - 4;
    return TTableParse::Ok;
  }
  info.records_claimed = static_cast<uint64_t>(info.last_index) + 1;
  const uint64_t needed = 4 + info.records_claimed * R::kSize;
  if (bytes.size() < needed) return TTableParse::RecordsMissing;
  info.trailing_bytes = bytes.size() - needed;
  const uint64_t kept = info.records_claimed < capacity ? info.records_claimed : capacity;
  info.records_dropped = info.records_claimed - kept;
  out.resize(static_cast<size_t>(kept));
  for (size_t i = 0; i < out.size(); ++i) readRecord(bytes.data() + 4 + i * R::kSize, out[i]);
  return TTableParse::Ok;
}

template <class R>
std::vector<uint8_t> buildTableImage(std::span<const R> records) {
  std::vector<uint8_t> out(4 + records.size() * R::kSize);
  writeI32LE(out.data(), static_cast<int32_t>(records.size()) - 1);
  for (size_t i = 0; i < records.size(); ++i)
    writeRecord(records[i], out.data() + 4 + i * R::kSize);
  return out;
}
