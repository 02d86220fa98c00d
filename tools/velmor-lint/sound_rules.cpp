/*
 * Checks the music and effects packs in two passes. The first takes each entry by itself: its
 * extension must be one of three, and its leading bytes must agree with it. The second goes
 * through the table of uses and checks that each entry named there exists and has an extension
 * allowed for that use. Both passes lower-case the extension first, so .WAV counts as .wav.
 */
#include "velmor-lint/sound_rules.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "pack/pack_format.h"
#include "platform/data_files.h"
#include "text/cp932.h"
#include "velmor-lint/linted_pack.h"

namespace {

std::string lower(std::string s) {
  // Changes ASCII letters alone, whatever the locale.
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool startsWith(const std::vector<uint8_t>& b, size_t at, const char* text) {
  const size_t n = std::strlen(text);
  // The length is tested first, so data shorter than the text gives false and is not read past its
  // end.
  return b.size() >= at + n && std::memcmp(b.data() + at, text, n) == 0;
}

// Whether the bytes are what the extension says, so the player's device can open them.
bool contentMatches(const std::string& ext, const std::vector<uint8_t>& b) {
  if (ext == ".mid") return startsWith(b, 0, "MThd");
  // In a WAV file the four bytes between the two tags hold a length, so they are not compared.
  if (ext == ".wav") return startsWith(b, 0, "RIFF") && startsWith(b, 8, "WAVE");
  // An MP3 starts with an ID3 tag or directly with a frame, whose first eleven bits are set: 0xFF,
  // then a byte such as 0xFB, where 0xFB & 0xE0 is 0xE0.
  if (ext == ".mp3")
    return startsWith(b, 0, "ID3") || (b.size() >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0);
  // Other extensions are not judged here; checkSoundPacks reports them before it would call this.
  return true;
}

}  // namespace

const std::vector<TSoundUse>& soundUses() {
  static const std::vector<TSoundUse> uses = {
      {kMusicPack, {0, 4, 9, 12}, {".mid", ".mp3"}, "music of the town screens"},
      {kMusicPack, {1}, {".mid", ".mp3"}, "music of the raid"},
      {kEffectsPack, {1, 2, 8, 12, 13}, {".wav"}, "battle and raid effect"},
      {kEffectsPack, {11}, {".wav"}, "click effect"},
  };
  return uses;
}

void checkSoundPacks(const TLintInput& in, const TLintFacts&, TLintReport& report) {
  for (const char* pack : {kMusicPack, kEffectsPack}) {
    TLintedPack p;
    if (!loadLintedPack(in, packStem(pack), p, report)) continue;
    const int count = static_cast<int>(p.entries.size());
    for (int n = 0; n < count; ++n) {
      const std::string ext = lower(packEntryExtension(p.entries[n].name));
      if (ext != ".mp3" && ext != ".mid" && ext != ".wav") {
        p.reportEntry(report, n,
                      "the sound player plays only .mp3, .mid and .wav entries, not \"" +
                          toUtf8(p.entries[n].name) + "\"");
      } else if (!contentMatches(ext, p.entries[n].data)) {
        p.reportEntry(report, n, "the bytes are not a " + ext + " file");
      }
    }
    for (const TSoundUse& u : soundUses()) {
      // The string_view makes this a comparison of the text, not of two pointers.
      if (std::string_view(u.pack) != pack) continue;
      std::string allowed;
      for (const char* e : u.extensions)
        allowed += (allowed.empty() ? "" : " or ") + std::string(e);
      for (int n : u.entries) {
        // The upper bound is enough, as the numbers come from the table above, which has no
        // negative ones.
        if (n >= count) {
          p.reportMissing(report, n, std::string(u.what) + " (" + allowed + ")");
          continue;
        }
        // A sound entry can still be wrong for its use: a real .mp3 as effect 11 passes the first
        // pass and is reported here.
        const std::string ext = lower(packEntryExtension(p.entries[n].name));
        const bool ok = std::any_of(u.extensions.begin(), u.extensions.end(),
                                    [&](const char* e) { return ext == e; });
        if (!ok) p.reportEntry(report, n, std::string(u.what) + " must be " + allowed);
      }
    }
  }
}
