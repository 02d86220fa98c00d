#pragma once
// Little-endian field access for every file format: records are read and written field by
// field at their stated offsets, never by casting file bytes to a struct.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

inline uint16_t readU16LE(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t readU32LE(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline int32_t readI32LE(const uint8_t* p) { return static_cast<int32_t>(readU32LE(p)); }

inline void writeU16LE(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void writeU32LE(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void writeI32LE(uint8_t* p, int32_t v) { writeU32LE(p, static_cast<uint32_t>(v)); }

// A zero-terminated text field of `size` bytes: the text is cut at the first zero byte and
// at size - 1 bytes when the field needs its terminator, at size bytes when it does not.
inline std::string readFixedText(const uint8_t* p, size_t size, bool needs_terminator = true) {
  const size_t limit = needs_terminator && size > 0 ? size - 1 : size;
  size_t n = 0;
  while (n < limit && p[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(p), n);
}
// Writes text into a field of `size` bytes, zero-padded. Returns false (writing what fits)
// when the text is too long for the field.
inline bool writeFixedText(uint8_t* p, size_t size, const std::string& text,
                           bool needs_terminator = true) {
  std::memset(p, 0, size);
  const size_t limit = needs_terminator && size > 0 ? size - 1 : size;
  const size_t n = text.size() < limit ? text.size() : limit;
  std::memcpy(p, text.data(), n);
  return text.size() <= limit;
}
