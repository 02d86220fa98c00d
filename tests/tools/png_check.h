/*
 * Walks a PNG held in memory chunk by chunk, collects the compressed data, then inflates it in one
 * go and strips the filter byte from each row. The first problem ends the work: the result comes
 * back with ok still false and a short reason in error. Callers should look at ok before using
 * rgb.
 */
#pragma once
// Reads back the PNG files the runner writes: checks the signature and every chunk's CRC,
// inflates the picture and gives its RGB rows.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

struct TDecodedPng {
  bool ok = false;
  std::string error;
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

inline TDecodedPng decodePng(const std::vector<uint8_t>& f) {
  TDecodedPng r;
  // The casts keep a top byte of 0x80 or more from being shifted into the sign bit of an int.
  const auto be32 = [&](size_t at) {
    return static_cast<uint32_t>(f[at]) << 24 | static_cast<uint32_t>(f[at + 1]) << 16 |
           static_cast<uint32_t>(f[at + 2]) << 8 | f[at + 3];
  };
  const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (f.size() < 8 || !std::equal(sig, sig + 8, f.begin())) return r.error = "signature", r;
  std::vector<uint8_t> idat;
  size_t at = 8;
  bool ended = false;
  while (!ended) {
    // Twelve bytes are the smallest chunk: length, type and CRC of four each.
    if (at + 12 > f.size()) return r.error = "truncated", r;
    const uint32_t len = be32(at);
    if (at + 12 + len > f.size()) return r.error = "chunk length", r;
    const std::string type(f.begin() + static_cast<long>(at) + 4,
                           f.begin() + static_cast<long>(at) + 8);
    const uint8_t* data = f.data() + at + 8;
    // The CRC covers the type and the data but not the length field, hence the start at +4 and len
    // + 4 bytes.
    if (crc32(0L, f.data() + at + 4, len + 4) != be32(at + 8 + len))
      return r.error = "crc " + type, r;
    if (type == "IHDR") {
      r.width = be32(at + 8);
      r.height = be32(at + 12);
      if (data[8] != 8 || data[9] != 2) return r.error = "not 8-bit RGB", r;
    } else if (type == "IDAT") {
      // One zlib stream may be split over several IDAT chunks, so they are joined before
      // inflating.
      idat.insert(idat.end(), data, data + len);
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + len;
  }
  const size_t row = static_cast<size_t>(r.width) * 3;
  // Each row carries one filter byte in front: 792 by 616 pixels need (2376 + 1) * 616 = 1464232
  // bytes.
  std::vector<uint8_t> raw((row + 1) * r.height);
  uLongf raw_len = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &raw_len, idat.data(), static_cast<uLong>(idat.size())) != Z_OK ||
      raw_len != raw.size())
    return r.error = "inflate", r;
  for (uint32_t y = 0; y < r.height; ++y) {
    // Filter type 0 stores the samples unchanged, so the rows can be copied without undoing any
    // prediction.
    if (raw[y * (row + 1)] != 0) return r.error = "filter", r;
    const auto start = raw.begin() + static_cast<long>(y * (row + 1) + 1);
    r.rgb.insert(r.rgb.end(), start, start + static_cast<long>(row));
  }
  r.ok = true;
  return r;
}
