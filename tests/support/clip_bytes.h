#pragma once
// Tiny clips made in the tests: PCM WAVE, a one-note standard MIDI file, MPEG layer III frames.
#include <cstdint>
#include <string>
#include <vector>

namespace clip_bytes {

inline void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void putTag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}
inline void put32BE(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 3; i >= 0; --i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// 8000 Hz, mono, 8-bit: 8 bytes of samples a millisecond.
inline std::vector<uint8_t> wav(uint32_t ms) {
  const uint32_t data = ms * 8;
  std::vector<uint8_t> b;
  putTag(b, "RIFF");
  put32(b, 36 + data);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);     // PCM
  put16(b, 1);     // mono
  put32(b, 8000);  // sample rate
  put32(b, 8000);  // byte rate
  put16(b, 1);     // block align
  put16(b, 8);     // bits
  putTag(b, "data");
  put32(b, data);
  b.insert(b.end(), data, 0x80);
  return b;
}

// Format 0, 96 ticks a quarter note; `events` is the track body after a tempo of
// us_per_quarter at tick 0, without the end-of-track event.
inline std::vector<uint8_t> midi(uint32_t us_per_quarter, const std::vector<uint8_t>& events) {
  std::vector<uint8_t> track = {0x00,
                                0xFF,
                                0x51,
                                0x03,
                                static_cast<uint8_t>(us_per_quarter >> 16),
                                static_cast<uint8_t>(us_per_quarter >> 8),
                                static_cast<uint8_t>(us_per_quarter)};
  track.insert(track.end(), events.begin(), events.end());
  track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
  std::vector<uint8_t> b;
  putTag(b, "MThd");
  put32BE(b, 6);
  b.insert(b.end(), {0x00, 0x00, 0x00, 0x01, 0x00, 0x60});
  putTag(b, "MTrk");
  put32BE(b, static_cast<uint32_t>(track.size()));
  b.insert(b.end(), track.begin(), track.end());
  return b;
}

// One middle C a quarter note long: 500 ms at 120 beats a minute.
inline std::vector<uint8_t> midiNote() {
  return midi(500000, {0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x40});
}

// `frames` MPEG-1 layer III frames at 128 kbit/s, 44100 Hz: 417 bytes and 1152 samples each.
inline std::vector<uint8_t> mp3(int frames) {
  std::vector<uint8_t> b;
  for (int i = 0; i < frames; ++i) {
    b.insert(b.end(), {0xFF, 0xFB, 0x90, 0x00});
    b.insert(b.end(), 417 - 4, 0);
  }
  return b;
}

}  // namespace clip_bytes
