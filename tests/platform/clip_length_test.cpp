#include "platform/clip_length.h"

#include <gtest/gtest.h>

#include "support/clip_bytes.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes cut(Bytes b, size_t n) {
  b.resize(std::min(n, b.size()));
  return b;
}

struct TLengthCase {
  const char* what;
  Bytes bytes;
  const char* ext;
  bool ok;
  int64_t ms;
};

TEST(ClipLength, ReadsEachKindAndRefusesWhatIsNotThatKind) {
  // Half a second at 120 beats a minute, then a tempo change at tick 96 to twice as fast:
  // the second quarter note takes 250 ms.
  const Bytes tempo_change =
      clip_bytes::midi(500000, {0x00, 0x90, 0x3C, 0x64, 0x60, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,
                                0x00, 0x3C, 0x00, 0x60, 0x80, 0x3C, 0x40});
  // Running status: the second note-on omits its status byte.
  const Bytes running = clip_bytes::midi(
      500000, {0x00, 0x90, 0x3C, 0x64, 0x60, 0x3E, 0x64, 0x60, 0x80, 0x3C, 0x40, 0x00, 0x3E, 0x40});
  const std::vector<TLengthCase> cases = {
      {"wav 250 ms", clip_bytes::wav(250), ".wav", true, 250},
      {"wav upper-case ext", clip_bytes::wav(10), ".WAV", true, 10},
      {"wav data cut short counts what is there", cut(clip_bytes::wav(100), 44 + 400), ".wav", true,
       50},
      {"wav without fmt", cut(clip_bytes::wav(10), 12), ".wav", false, 0},
      {"midi one quarter note", clip_bytes::midiNote(), ".mid", true, 500},
      {"midi tempo change", tempo_change, ".mid", true, 750},
      {"midi running status", running, ".mid", true, 1000},
      {"midi header only", cut(clip_bytes::midiNote(), 14), ".mid", false, 0},
      {"mp3 ten frames", clip_bytes::mp3(10), ".mp3", true, 262},
      {"mp3 behind an ID3 tag",
       [] {
         Bytes b = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 5, 1, 2, 3, 4, 5};
         Bytes f = clip_bytes::mp3(2);
         b.insert(b.end(), f.begin(), f.end());
         return b;
       }(),
       ".mp3", true, 53},
      {"wav bytes named mid", clip_bytes::wav(10), ".mid", false, 0},
      {"noise as mp3", Bytes(64, 0x55), ".mp3", false, 0},
      {"empty", Bytes{}, ".wav", false, 0},
      {"video", clip_bytes::wav(10), ".avi", false, 0},
  };
  for (const TLengthCase& c : cases) {
    int64_t ms = -1;
    EXPECT_EQ(clipLengthMs(c.bytes, c.ext, ms), c.ok) << c.what;
    if (c.ok) {
      EXPECT_EQ(ms, c.ms) << c.what;
    }
  }
}

TEST(ClipLength, BrokenMidiTracksNeverReadPastTheirBytes) {
  // Every prefix of a valid file, and a track whose declared length runs past the file.
  const Bytes good = clip_bytes::midiNote();
  for (size_t n = 0; n <= good.size(); ++n) {
    int64_t ms = 0;
    midiLengthMs(cut(good, n), ms);
  }
  Bytes lying = good;
  lying[21] = 0x7F;  // track length's low byte far too big
  int64_t ms = 0;
  EXPECT_TRUE(midiLengthMs(lying, ms));
  EXPECT_EQ(ms, 500);
}

}  // namespace
