/*
 * Plays entries of two small packs through Tnoty on virtual audio and checks the voices' modes,
 * the device log and the message boxes. PlayFromPack opens an entry on the music or the effect
 * player; when a clip ends, the platform queues a report, which letTimePass hands to
 * Tnoty::soundEnded, and that either restarts the clip or closes it. A cut play sends a report
 * too, so the stopping counters tell those apart from real ends. Nothing loops or closes at its
 * end unless letTimePass runs.
 */
#include <filesystem>
#include <set>

#include "sound_fixture.h"
#include "text/cp932.h"

namespace {

using TSoundPlayerTest = SoundTest;

TEST_F(TSoundPlayerTest, NewMusicReleasesTheOldAndLoopsItself) {
  Tnoty player;
  const int32_t m = player.music_player.voice;
  ASSERT_TRUE(player.PlayFromPack(music, 0, 1));
  letTimePass(200);
  // The first clip lasts 500 ms and is cut after 200. Clearing the log here makes the handover
  // start at index 0.
  ha->clearLog();

  ASSERT_TRUE(player.PlayFromPack(music, 4, 1));
  // The first entry is stopped and closed before the second is opened.
  ASSERT_GE(ha->log().size(), 5u);
  const std::vector<std::string> handover(ha->log().begin(), ha->log().begin() + 3);
  EXPECT_EQ(handover,
            (std::vector<std::string>{op("stop", m), op("end", m) + " cut", op("close", m)}));
  EXPECT_EQ(ha->log()[3].rfind(op("open", m) + " .mid", 0), 0u) << ha->log()[3];
  EXPECT_EQ(ha->log()[4], op("play", m));

  // The first entry's late end report changes nothing; the second restarts at each end.
  letTimePass(3050);
  // The second clip lasts 1000 ms, so it ends three times within 3050 ms; the spare 50 ms cover
  // the 10 ms polling steps. Three rewinds plus the opening play make four plays.
  EXPECT_EQ(musicMode(player), TAudioMode::Playing);
  EXPECT_EQ(logged(op("rewind", m)), 3u);
  EXPECT_EQ(logged(op("play", m)), 4u);
  // Back at 0, which shows that the report of the cut play was used up and not taken for an end of
  // the new clip.
  EXPECT_EQ(player.music_stopping, 0);
  EXPECT_TRUE(hp->messages().empty());
}

TEST_F(TSoundPlayerTest, AnEffectPlaysOverLoopingMusicAndIsReleasedAtItsEnd) {
  Tnoty player;
  ASSERT_TRUE(player.PlayFromPack(music, 0, 1));
  ASSERT_TRUE(player.PlayFromPack(effects, 0, 0));
  EXPECT_EQ(ha->playingVoices(),
            (std::vector<int32_t>{player.music_player.voice, player.effect_player.voice}));

  // Longer than the 100 ms effect and shorter than the 500 ms music, so just the effect has ended.
  // The next wait brings the total to 650 ms, past the first end of the music.
  letTimePass(150);
  EXPECT_EQ(effectMode(player), TAudioMode::Closed);
  EXPECT_EQ(musicMode(player), TAudioMode::Playing);
  letTimePass(500);
  EXPECT_EQ(musicMode(player), TAudioMode::Playing);  // looped past its end
}

TEST_F(TSoundPlayerTest, OneShotEntriesAreReleasedAndLoopingEntriesRestart) {
  struct TCase {
    bool effect;
    int32_t entry;
    int32_t loop;
    TAudioMode after_end;
  };
  // The loop value 7 shows that any value other than 0 tested here means looping, not a number of
  // repeats.
  const TCase cases[] = {
      {true, 1, 0, TAudioMode::Closed},  {true, 1, 1, TAudioMode::Playing},
      {false, 0, 0, TAudioMode::Closed}, {false, 0, 7, TAudioMode::Playing},
      {false, 1, 0, TAudioMode::Closed}, {false, 1, 1, TAudioMode::Playing},
  };
  for (const TCase& c : cases) {
    // The log is not cleared between cases, so the play counts below rely on a new player getting
    // voices that no earlier case has used.
    Tnoty player;
    ASSERT_TRUE(player.PlayFromPack(c.effect ? effects : music, c.entry, c.loop));
    const TNotyPlayer& used = c.effect ? player.effect_player : player.music_player;
    // Read while the clip is open, since a one-shot entry is closed once its end is reported.
    const int64_t length = ha->length(used.voice);
    // The extra 20 ms are two polling steps, enough for the end report to arrive. It stays below
    // two passes even for the shortest clip: 30 + 20 = 50 ms, less than 60, so a looping entry has
    // played exactly twice.
    letTimePass(static_cast<int32_t>(length) + 20);
    EXPECT_EQ(ha->mode(used.voice), c.after_end) << c.effect << " " << c.entry << " " << c.loop;
    EXPECT_EQ(logged(op("play", used.voice)), c.loop ? 2u : 1u);
  }
}

TEST_F(TSoundPlayerTest, StopIgnoresTheExtraEndReportItCauses) {
  Tnoty player;
  ASSERT_TRUE(player.PlayFromPack(music, 0, 1));
  ASSERT_TRUE(player.PlayFromPack(effects, 0, 0));
  player.StopPlayers(true, true, false);
  EXPECT_EQ(player.music_stopping, 1);
  EXPECT_EQ(player.effect_stopping, 1);
  EXPECT_EQ(musicMode(player), TAudioMode::Closed);
  EXPECT_EQ(effectMode(player), TAudioMode::Closed);

  const size_t plays = logged(op("play", player.music_player.voice));
  // More than twice the 500 ms of the music, so a wrongly restarted loop would have time to add a
  // play to the log.
  letTimePass(1200);  // the reports of the two cut plays arrive; nothing starts again
  EXPECT_EQ(player.music_stopping, 0);
  EXPECT_EQ(player.effect_stopping, 0);
  EXPECT_EQ(logged(op("play", player.music_player.voice)), plays);
  EXPECT_TRUE(ha->playingVoices().empty());
  EXPECT_TRUE(hp->messages().empty());

  // Stopping idle players does nothing at all.
  ha->clearLog();
  player.StopPlayers(true, true, true);
  EXPECT_TRUE(ha->log().empty());
  EXPECT_TRUE(hp->messages().empty());
}

TEST_F(TSoundPlayerTest, StopOnlyTouchesThePlayersAskedFor) {
  Tnoty player;
  ASSERT_TRUE(player.PlayFromPack(music, 0, 1));
  ASSERT_TRUE(player.PlayFromPack(effects, 0, 0));
  // The first flag stands for the effect player and the second for the music player, the reverse
  // of the order in which they are stopped.
  player.StopPlayers(false, true, false);
  EXPECT_EQ(musicMode(player), TAudioMode::Closed);
  EXPECT_EQ(effectMode(player), TAudioMode::Playing);
  player.StopPlayers(true, false, false);
  EXPECT_EQ(effectMode(player), TAudioMode::Closed);
}

TEST_F(TSoundPlayerTest, ADeviceErrorWhileStoppingShowsTheDebugMessageAndSkipsTheRest) {
  Tnoty player;
  ASSERT_TRUE(player.PlayFromPack(music, 0, 1));
  ASSERT_TRUE(player.PlayFromPack(effects, 0, 0));
  // Fails one stop, so the later PlayFromPack finds a working device again.
  ha->failNext("stop");
  player.StopPlayers(true, true, false);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"デバッグエラー01　音楽"});
  EXPECT_EQ(effectMode(player), TAudioMode::Playing);  // music comes first; effects were skipped

  // The game goes on: the next entry plays.
  EXPECT_TRUE(player.PlayFromPack(music, 4, 1));
  EXPECT_EQ(musicMode(player), TAudioMode::Playing);
}

TEST_F(TSoundPlayerTest, BadRequestsShowTheirMessagesAndPlayNothing) {
  const std::string count_message = "集合ファイルの数は5個です。\r\n数が合いません。ms_num : ";
  struct TCase {
    const char* what;
    std::string pack;
    int32_t n;
    std::vector<std::string> messages;
  };
  const std::string missing = folder.string() + "\\data\\sound9.dat";
  // Valid entries of the music pack are 0 to 4, so 5 and -1 both get the count message with the
  // number added. A missing pack shows two boxes, first the path and then the failed load. The
  // last three rows fail without a box; LOUD.WAV holds a good clip, so it is its upper-case
  // extension that is refused.
  const std::vector<TCase> cases = {
      {"missing pack",
       missing,
       0,
       {toUtf8(missing) + "は存在しません。", "ファイルのロードに失敗しました。"}},
      {"entry equal to the count", music, 5, {count_message + "5"}},
      {"negative entry", music, -1, {count_message + "-1"}},
      {"video entry", music, 2, {}},
      {"upper-case extension", effects, 2, {}},
      {"entry that is not a clip", music, 3, {}},
  };
  for (const TCase& c : cases) {
    Tnoty player;
    hp->clearMessages();
    // The observer belongs to the fixture and collects over the whole test, so each case starts
    // from an empty list.
    started.clear();
    EXPECT_FALSE(player.PlayFromPack(c.pack, c.n, 1)) << c.what;
    EXPECT_EQ(messageTexts(), c.messages) << c.what;
    EXPECT_TRUE(ha->playingVoices().empty()) << c.what;
    EXPECT_EQ(musicMode(player), TAudioMode::Closed) << c.what;
    EXPECT_TRUE(started.empty()) << c.what;
  }
}

TEST_F(TSoundPlayerTest, TwoInstancesNeverShareAPlayer) {
  auto game = std::make_unique<Tnoty>();
  auto scene = std::make_unique<Tnoty>();
  EXPECT_EQ(scene->instance_no, game->instance_no + 1);
  const std::vector<int32_t> voices = {game->music_player.voice, game->effect_player.voice,
                                       scene->music_player.voice, scene->effect_player.voice};
  EXPECT_EQ(std::set<int32_t>(voices.begin(), voices.end()).size(), 4u);

  ASSERT_TRUE(game->PlayFromPack(effects, 0, 0));
  ASSERT_TRUE(scene->PlayFromPack(effects, 1, 0));
  EXPECT_EQ(effectMode(*game), TAudioMode::Playing);
  EXPECT_EQ(effectMode(*scene), TAudioMode::Playing);

  // One music stream: the newest music takes it; the older is left stopped, not restarted.
  ASSERT_TRUE(game->PlayFromPack(music, 0, 1));
  ASSERT_TRUE(scene->PlayFromPack(music, 4, 1));
  // 40 ms lies between the two effects: the scene's 30 ms click is over, the game's 100 ms hit is
  // not.
  letTimePass(40);
  // Stopped, not Closed: the scene's music took the stream, but the older clip stays open on its
  // own voice.
  EXPECT_EQ(musicMode(*game), TAudioMode::Stopped);
  EXPECT_EQ(musicMode(*scene), TAudioMode::Playing);
  EXPECT_EQ(effectMode(*scene), TAudioMode::Closed);  // its own one-shot ended
  EXPECT_EQ(effectMode(*game), TAudioMode::Playing);  // the other's is untouched

  // The scene ends: its music stops, and its late reports find no one.
  const int32_t scene_music = scene->music_player.voice;
  scene.reset();
  EXPECT_EQ(ha->mode(scene_music), TAudioMode::Closed);
  // Brings the total to 140 ms, past the end of the game's effect, with reports of the destroyed
  // player still in the queue.
  letTimePass(100);
  EXPECT_EQ(effectMode(*game), TAudioMode::Closed);
  EXPECT_TRUE(game->PlayFromPack(music, 0, 1));
  EXPECT_EQ(ha->playingVoices(), std::vector<int32_t>{game->music_player.voice});
}

TEST_F(TSoundPlayerTest, ReportsEachStartAndWritesNoFile) {
  const auto before = std::filesystem::current_path();
  {
    Tnoty player;
    ASSERT_TRUE(player.PlayFromPack(music, 1, 1));
    ASSERT_TRUE(player.PlayFromPack(effects, 0, 0));
  }
  // The player is gone by now; the notes were stored by the fixture and outlive it.
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].pack_path, music);
  EXPECT_EQ(started[0].entry, 1);
  EXPECT_EQ(started[0].loop, 1);
  EXPECT_EQ(started[1].pack_path, effects);
  EXPECT_EQ(started[1].entry, 0);
  EXPECT_EQ(started[1].loop, 0);

  // Looks at the pack folders and the current folder, one level each. A result of 0 from rfind
  // would mean a name beginning with "play".
  for (const auto& where : {folder, folder / "data", before})
    for (const auto& f : std::filesystem::directory_iterator(where))
      EXPECT_NE(f.path().filename().string().rfind("play", 0), 0u) << f.path();
}

}  // namespace
