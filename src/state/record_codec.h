#pragma once
// Records to and from their file bytes, field by field at the offsets of visitFields(). The
// game's loaders, the save files and velmor-tables all go through these.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/le_bytes.h"
#include "state/record_visit.h"

struct TRecordReader {
  const uint8_t* bytes;
  uint32_t base = 0;

  void scalar(const char*, uint32_t off, uint8_t& v) { v = bytes[base + off]; }
  void scalar(const char*, uint32_t off, int8_t& v) { v = static_cast<int8_t>(bytes[base + off]); }
  void scalar(const char*, uint32_t off, int32_t& v) { v = readI32LE(bytes + base + off); }
  void text(const char*, uint32_t off, uint32_t width, std::string& s) {
    s = readFixedText(bytes + base + off, width, false);
  }
  void unused(uint32_t, uint32_t) {}
  void beginList(const char*, size_t, const TListForm&) {}
  void endList() {}
  void beginRecord(const char*) {}
  void endRecord() {}
};

// Writes into a buffer that the caller has zeroed, so unused bytes come out as zero.
struct TRecordWriter {
  uint8_t* bytes;
  uint32_t base = 0;

  void scalar(const char*, uint32_t off, uint8_t& v) { bytes[base + off] = v; }
  void scalar(const char*, uint32_t off, int8_t& v) { bytes[base + off] = static_cast<uint8_t>(v); }
  void scalar(const char*, uint32_t off, int32_t& v) { writeI32LE(bytes + base + off, v); }
  // A text longer than its field is cut at the field's width (the table compiler refuses such
  // texts before they get here).
  void text(const char*, uint32_t off, uint32_t width, std::string& s) {
    writeFixedText(bytes + base + off, width, s, false);
  }
  void unused(uint32_t, uint32_t) {}
  void beginList(const char*, size_t, const TListForm&) {}
  void endList() {}
  void beginRecord(const char*) {}
  void endRecord() {}
};

// `bytes` must hold R::kSize bytes.
template <class R>
void readRecord(const uint8_t* bytes, R& record) {
  TRecordReader reader{bytes};
  visitFields(record, reader);
}

// Writes all R::kSize bytes, unused ones as zero.
template <class R>
void writeRecord(const R& record, uint8_t* bytes) {
  for (uint32_t i = 0; i < R::kSize; ++i) bytes[i] = 0;
  TRecordWriter writer{bytes};
  visitFields(const_cast<R&>(record), writer);  // the writer only reads the fields
}

template <class R>
std::vector<uint8_t> recordBytes(const R& record) {
  std::vector<uint8_t> out(R::kSize);
  writeRecord(record, out.data());
  return out;
}
