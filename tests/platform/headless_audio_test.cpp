/*
 * Drives the headless audio player against a headless platform whose virtual clock moves on with
 * sleepMs. A voice is created, given clip bytes by open and then played; when that play ends, for
 * whatever reason, the player puts a SoundEnded event in the platform's queue, where reports()
 * collects it. Music voices share one stream, so starting one cuts off another, while effects play
 * side by side.
 */
#include "platform/backends/headless/headless_audio.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/clip_bytes.h"

namespace {

// One way for a playing voice to end. `ran_out` tells whether the position must then equal the
// clip's length; it is false for the endings that cut the clip short.
struct TEnding {
  const char* what;
  std::function<void(THeadlessPlatform&, THeadlessAudio&, int32_t voice, int32_t other)> end;
  bool ran_out;
};

// Empties the queue and drops other kinds of event, so each call sees only the reports sent since
// the last one.
std::vector<int32_t> reports(THeadlessPlatform& p) {
  std::vector<int32_t> out;
  TPlatformEvent ev;
  while (p.pollEvent(ev))
    if (ev.kind == TPlatformEvent::Kind::SoundEnded) out.push_back(ev.channel);
  return out;
}

TEST(HeadlessAudio, EveryPlaySendsExactlyOneEndReport) {
  const std::vector<TEnding> endings = {
      {"runs out in virtual time",
       [](THeadlessPlatform& p, THeadlessAudio&, int32_t, int32_t) { p.sleepMs(500); }, true},
      {"finished on demand",
       [](THeadlessPlatform&, THeadlessAudio& a, int32_t v, int32_t) { a.finish(v); }, true},
      {"stopped", [](THeadlessPlatform&, THeadlessAudio& a, int32_t v, int32_t) { a.stop(v); },
       false},
      {"closed", [](THeadlessPlatform&, THeadlessAudio& a, int32_t v, int32_t) { a.close(v); },
       false},
      {"rewound", [](THeadlessPlatform&, THeadlessAudio& a, int32_t v, int32_t) { a.rewind(v); },
       false},
      {"another music voice plays",
       [](THeadlessPlatform&, THeadlessAudio& a, int32_t, int32_t other) { a.play(other); }, false},
  };
  for (const TEnding& e : endings) {
    THeadlessPlatform p;
    THeadlessAudio a(p);
    const int32_t voice = a.createVoice(TAudioKind::Music);
    const int32_t other = a.createVoice(TAudioKind::Music);
    ASSERT_TRUE(a.open(voice, clip_bytes::midiNote(), ".mid"));
    ASSERT_TRUE(a.open(other, clip_bytes::midiNote(), ".MID"));
    ASSERT_TRUE(a.play(voice));
    // The clip lasts 500 ms, so at 499 no report is due. An early ending happens here, and the 1
    // ms sleep after it reaches 500, where an end left scheduled would send a second report.
    p.sleepMs(499);
    EXPECT_TRUE(reports(p).empty()) << e.what;
    EXPECT_LT(a.position(voice), a.length(voice)) << e.what;

    e.end(p, a, voice, other);
    p.sleepMs(1);  // nothing else is due; a second report would show here
    EXPECT_EQ(reports(p), std::vector<int32_t>{voice}) << e.what;
    // A closed voice has given up its clip, so there is no length to compare with.
    if (a.mode(voice) != TAudioMode::Closed) {
      EXPECT_EQ(a.position(voice) == a.length(voice), e.ran_out) << e.what;
    }
    EXPECT_NE(a.mode(voice), TAudioMode::Playing) << e.what;
  }
}

TEST(HeadlessAudio, EffectsKeepTheirChannelsWhileMusicHasOneStream) {
  THeadlessPlatform p;
  THeadlessAudio a(p);
  const int32_t music1 = a.createVoice(TAudioKind::Music);
  const int32_t music2 = a.createVoice(TAudioKind::Music);
  const int32_t effect1 = a.createVoice(TAudioKind::Effect);
  const int32_t effect2 = a.createVoice(TAudioKind::Effect);
  for (int32_t v : {music1, music2}) ASSERT_TRUE(a.open(v, clip_bytes::midiNote(), ".mid"));
  for (int32_t v : {effect1, effect2}) ASSERT_TRUE(a.open(v, clip_bytes::wav(100), ".wav"));
  for (int32_t v : {music1, effect1, effect2}) ASSERT_TRUE(a.play(v));
  EXPECT_EQ(a.playingVoices(), (std::vector<int32_t>{music1, effect1, effect2}));

  ASSERT_TRUE(a.play(music2));
  // The list goes by voice number, not by starting time: music2 started last but comes first.
  EXPECT_EQ(a.playingVoices(), (std::vector<int32_t>{music2, effect1, effect2}));
  EXPECT_EQ(a.mode(music1), TAudioMode::Stopped);  // left holding its clip, cut short
  EXPECT_EQ(reports(p), std::vector<int32_t>{music1});

  p.sleepMs(100);  // both effects run out together, in voice order
  EXPECT_EQ(reports(p), (std::vector<int32_t>{effect1, effect2}));
  // music2 started at the same moment as the effects ended their wait, but its 500 ms clip has 400
  // ms left.
  EXPECT_EQ(a.playingVoices(), std::vector<int32_t>{music2});
}

TEST(HeadlessAudio, RefusesWhatADevicePlayerWould) {
  THeadlessPlatform p;
  THeadlessAudio a(p);
  const int32_t v = a.createVoice(TAudioKind::Effect);
  EXPECT_FALSE(a.play(v));                                 // nothing open
  EXPECT_FALSE(a.open(v, {1, 2, 3}, ".wav"));              // not a clip
  EXPECT_FALSE(a.open(v, clip_bytes::wav(10), ".avi"));    // no such decoder
  EXPECT_FALSE(a.open(999, clip_bytes::wav(10), ".wav"));  // no such voice
  ASSERT_TRUE(a.open(v, clip_bytes::wav(10), ".wav"));
  EXPECT_FALSE(a.open(v, clip_bytes::wav(10), ".wav"));  // holds a clip already
  // The ordered failure is used up by one call: the next play of the same open clip succeeds.
  a.failNext("play");
  EXPECT_FALSE(a.play(v));
  EXPECT_TRUE(a.play(v));
  EXPECT_EQ(a.log().back(), "play " + std::to_string(v));
}

}  // namespace
