/*
 * Works out a clip's playing time in milliseconds by parsing its bytes, without decoding sound.
 * clipLengthMs picks the parser from the extension. WAV divides sample bytes by the byte rate;
 * MIDI walks the tracks for the last tick and the tempo changes, then turns ticks into time; MP3
 * hops from frame header to frame header and adds up their durations. The results are rounded up,
 * and ms is written only on success.
 */
#include "platform/clip_length.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/le_bytes.h"

namespace {

bool tagAt(const std::vector<uint8_t>& b, size_t at, const char* tag) {
  return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

uint32_t readU32BE(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}
uint16_t readU16BE(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// Rounds up, so a fraction of a millisecond still counts: 1001 over 1000 gives 2. The divisor must
// not be zero; the callers rule that out first.
int64_t ceilDiv(uint64_t a, uint64_t b) { return static_cast<int64_t>((a + b - 1) / b); }

// ---- MIDI ----

struct TTempoChange {
  uint64_t tick;
  uint32_t us_per_quarter;
};

// A cursor over one track chunk; every read is checked against the chunk's end.
class TTrackReader {
 public:
  TTrackReader(const uint8_t* p, size_t n) : p_(p), n_(n) {}
  bool done() const { return at_ >= n_; }
  bool byte(uint8_t& v) {
    if (at_ >= n_) return false;
    v = p_[at_++];
    return true;
  }
  // Seven bits a byte, highest first, with the top bit set on all but the last: 0x81 0x48 gives 1
  // * 128 + 72 = 200. A fourth byte that still asks for more is refused.
  bool varLen(uint32_t& v) {
    v = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t c;
      if (!byte(c)) return false;
      v = (v << 7) | (c & 0x7F);
      if ((c & 0x80) == 0) return true;
    }
    return false;
  }
  bool skip(uint32_t count) {
    // Compared with what is left rather than added to at_, so a huge count cannot wrap round. at_
    // never passes n_, which keeps the subtraction valid.
    if (count > n_ - at_) return false;
    at_ += count;
    return true;
  }
  const uint8_t* here() const { return p_ + at_; }
  size_t left() const { return n_ - at_; }

 private:
  const uint8_t* p_;
  size_t n_;
  size_t at_ = 0;
};

// Walks one track; gives the tick of its last event and collects its tempo changes. A track
// that breaks off counts up to its last whole event, as players treat it.
uint64_t walkTrack(TTrackReader r, std::vector<TTempoChange>& tempi) {
  uint64_t tick = 0, last = 0;
  uint8_t running = 0;  // the last channel status; kept across meta events, as players do
  while (!r.done()) {
    uint32_t delta;
    uint8_t first;
    if (!r.varLen(delta) || !r.byte(first)) break;
    tick += delta;
    // A first byte below 0x80 is already data, and the event reuses the last channel status.
    const uint8_t status = first >= 0x80 ? first : running;
    if (status < 0x80) break;  // a data byte with no status to run on
    if (status == 0xFF) {
      uint8_t type;
      uint32_t len;
      if (!r.byte(type) || !r.varLen(len) || len > r.left()) break;
      // The three bytes are microseconds per quarter note, high byte first: 07 A1 20 is 500000.
      if (type == 0x51 && len == 3) {
        const uint8_t* t = r.here();
        tempi.push_back({tick, (static_cast<uint32_t>(t[0]) << 16) | (t[1] << 8) | t[2]});
      }
      r.skip(len);
      // Moved on only once the event is whole, so the delta before a broken event adds nothing to
      // the length.
      last = tick;
      if (type == 0x2F) break;  // end of track
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {
      uint32_t len;
      if (!r.varLen(len) || !r.skip(len)) break;
      last = tick;
      continue;
    }
    if (status >= 0xF0) break;  // no other system message belongs in a file
    running = status;
    const int data_bytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
    // Under running status the first data byte was read as `first`. After 90 3C 40, the event 3E
    // 40 has only 40 left to skip.
    const int still_to_read = first >= 0x80 ? data_bytes : data_bytes - 1;
    if (!r.skip(static_cast<uint32_t>(still_to_read))) break;
    last = tick;
  }
  return last;
}

// ---- MP3 ----

struct TFrame {
  uint32_t length;
  uint32_t samples;
  uint32_t sample_rate;
};

// Accepts only Layer III headers whose length can be computed. Rate index 0 (free format) names no
// bit rate, and index 15, sample rate index 3 and version 1 are not valid, so refusing them also
// keeps the division below from meeting a zero rate.
bool frameAt(const std::vector<uint8_t>& b, size_t at, TFrame& f) {
  if (at + 4 > b.size() || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) return false;
  static constexpr std::array<uint32_t, 15> kRatesV1 = {0,   32,  40,  48,  56,  64,  80, 96,
                                                        112, 128, 160, 192, 224, 256, 320};
  static constexpr std::array<uint32_t, 15> kRatesV2 = {0,  8,  16, 24,  32,  40,  48, 56,
                                                        64, 80, 96, 112, 128, 144, 160};
  static constexpr std::array<std::array<uint32_t, 3>, 4> kSampleRates = {{
      {11025, 12000, 8000},   // MPEG 2.5
      {0, 0, 0},              // reserved
      {22050, 24000, 16000},  // MPEG 2
      {44100, 48000, 32000},  // MPEG 1
  }};
  const uint32_t version = (b[at + 1] >> 3) & 3;
  const uint32_t layer = (b[at + 1] >> 1) & 3;
  const uint32_t rate_index = b[at + 2] >> 4;
  const uint32_t sr_index = (b[at + 2] >> 2) & 3;
  const uint32_t padding = (b[at + 2] >> 1) & 1;
  if (version == 1 || layer != 1 || rate_index == 0 || rate_index == 15 || sr_index == 3)
    return false;
  const bool v1 = version == 3;
  const uint32_t kbps = v1 ? kRatesV1[rate_index] : kRatesV2[rate_index];
  f.sample_rate = kSampleRates[version][sr_index];
  f.samples = v1 ? 1152 : 576;
  // At 128 kbps and 44100 Hz this is 144000 * 128 / 44100 = 417 bytes, or 418 with padding. The
  // smallest result is 24, so a caller stepping by it always moves forward.
  f.length = (v1 ? 144000 : 72000) * kbps / f.sample_rate + padding;
  return true;
}

}  // namespace

bool wavLengthMs(const std::vector<uint8_t>& b, int64_t& ms) {
  if (!tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) return false;
  uint32_t byte_rate = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const uint32_t size = readU32LE(b.data() + at + 4);
    const size_t body = at + 8;
    // A chunk may claim more than the file holds; only the bytes present are counted. The loop
    // condition keeps body within the buffer.
    const size_t present = std::min<size_t>(size, b.size() - body);
    if (tagAt(b, at, "fmt ") && present >= 16) {
      byte_rate = readU32LE(b.data() + body + 8);
    } else if (tagAt(b, at, "data")) {
      if (byte_rate == 0) return false;  // no format before the samples
      // 88200 bytes at 176400 bytes a second give 500 ms.
      ms = ceilDiv(static_cast<uint64_t>(present) * 1000, byte_rate);
      return true;
    }
    if (present < size) break;
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return false;
}

bool midiLengthMs(const std::vector<uint8_t>& b, int64_t& ms) {
  if (!tagAt(b, 0, "MThd") || b.size() < 14) return false;
  const uint32_t header_len = readU32BE(b.data() + 4);
  if (header_len < 6) return false;
  const uint16_t division = readU16BE(b.data() + 12);
  if ((division & 0x7FFF) == 0) return false;

  std::vector<TTempoChange> tempi;
  uint64_t end_tick = 0;
  bool any_track = false;
  // Steps by the stated header length, so a header longer than six bytes is passed over whole.
  size_t at = 8 + static_cast<size_t>(header_len);
  while (at + 8 <= b.size()) {
    const uint32_t len = readU32BE(b.data() + at + 4);
    const size_t body = at + 8;
    const size_t present = std::min<size_t>(len, b.size() - body);
    if (tagAt(b, at, "MTrk")) {
      any_track = true;
      // The tracks are taken as playing together: the latest end counts, and their tempo changes
      // go into one list.
      end_tick = std::max(end_tick, walkTrack(TTrackReader(b.data() + body, present), tempi));
    }
    if (present < len) break;
    at = body + len;
  }
  if (!any_track) return false;

  uint64_t us = 0;
  if (division & 0x8000) {
    // Time code: frames a second times ticks a frame; 29 stands for 29.97 frames.
    const int fps = -static_cast<int8_t>(division >> 8);
    const uint64_t ticks_per_frame = division & 0xFF;
    if (fps <= 0 || ticks_per_frame == 0) return false;
    // Counting per 100 seconds keeps 29.97 a whole number. With 25 frames of 40 ticks it is
    // 100000, so 1000 ticks come to 1000000 microseconds.
    const uint64_t ticks_per_100s = ticks_per_frame * (fps == 29 ? 2997 : fps * 100);
    us = end_tick * 100000000 / ticks_per_100s;
  } else {
    // The sort has to be stable: of two changes on the same tick, the one collected later stays
    // later and sets the tempo from there on.
    std::stable_sort(tempi.begin(), tempi.end(),
                     [](const TTempoChange& a, const TTempoChange& c) { return a.tick < c.tick; });
    uint64_t tick = 0;
    uint32_t tempo = 500000;  // 120 beats a minute until the file says otherwise
    for (const TTempoChange& t : tempi) {
      if (t.tick >= end_tick) break;
      // Each stretch is timed at the tempo in force before the change: 960 ticks at 480 a quarter
      // and 500000 microseconds a quarter make one second.
      us += (t.tick - tick) * tempo / division;
      tick = t.tick;
      tempo = t.us_per_quarter;
    }
    us += (end_tick - tick) * tempo / division;
  }
  ms = ceilDiv(us, 1000);
  return true;
}

bool mp3LengthMs(const std::vector<uint8_t>& b, int64_t& ms) {
  size_t at = 0;
  if (b.size() >= 10 && std::memcmp(b.data(), "ID3", 3) == 0) {
    // The tag size has seven bits a byte: 00 00 02 01 is 2 * 128 + 1 = 257. It leaves out the
    // ten-byte header, and the footer that flag 0x10 announces.
    const size_t tag = (static_cast<size_t>(b[6] & 0x7F) << 21) | ((b[7] & 0x7F) << 14) |
                       ((b[8] & 0x7F) << 7) | (b[9] & 0x7F);
    at = 10 + tag + ((b[5] & 0x10) ? 10 : 0);
  }
  TFrame f{};
  while (at < b.size() && !frameAt(b, at, f)) ++at;
  uint64_t us = 0;
  int frames = 0;
  // Junk is skipped only before the first frame. From there each frame must follow directly on the
  // last, so the count ends at the first bytes that are no header, such as a trailing tag.
  while (frameAt(b, at, f)) {
    us += static_cast<uint64_t>(f.samples) * 1000000 / f.sample_rate;
    ++frames;
    at += f.length;
  }
  if (frames == 0) return false;
  ms = ceilDiv(us, 1000);
  return true;
}

bool clipLengthMs(const std::vector<uint8_t>& bytes, const std::string& ext, int64_t& ms) {
  std::string e = ext;
  // Lowers ASCII letters by hand, so the locale plays no part.
  for (char& c : e) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (e == ".wav") return wavLengthMs(bytes, ms);
  if (e == ".mid") return midiLengthMs(bytes, ms);
  if (e == ".mp3") return mp3LengthMs(bytes, ms);
  return false;
}
