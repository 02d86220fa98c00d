#pragma once
// A headless platform with the virtual audio, and two small sound packs in a fresh folder:
//   sound1.dat (music): 0 "title.mid" 500 ms, 1 "theme.mp3" 262 ms, 2 "intro.avi",
//                       3 "broken.mid" (not MIDI), 4 "town.mid" 1000 ms
//   sound2.dat (effects): 0 "hit.wav" 100 ms, 1 "click.wav" 30 ms, 2 "LOUD.WAV"
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pack/pack_format.h"
#include "platform/audio.h"
#include "platform/backends/headless/headless_audio.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/runner_hooks.h"
#include "sound/tnoty.h"
#include "support/clip_bytes.h"

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installAudio(nullptr);  // the old audio listens to the old platform's clock
    auto p = std::make_unique<THeadlessPlatform>();
    hp = p.get();
    installPlatform(std::move(p));
    auto a = std::make_unique<THeadlessAudio>(*hp);
    ha = a.get();
    installAudio(std::move(a));
    setSoundObserver([this](const TSoundNote& n) { started.push_back(n); });

    folder = std::filesystem::temp_directory_path() /
             ("velmor_sound_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    music = folder.string() + "\\data\\sound1.dat";
    effects = folder.string() + "\\data\\sound2.dat";
    writePack(music, {{"title.mid", clip_bytes::midiNote()},
                      {"theme.mp3", clip_bytes::mp3(10)},
                      {"intro.avi", {'R', 'I', 'F', 'F'}},
                      {"broken.mid", {1, 2, 3, 4}},
                      {"town.mid", clip_bytes::midi(1000000, {0x00, 0x90, 0x3C, 0x64, 0x60, 0x80,
                                                              0x3C, 0x40})}});
    writePack(effects, {{"hit.wav", clip_bytes::wav(100)},
                        {"click.wav", clip_bytes::wav(30)},
                        {"LOUD.WAV", clip_bytes::wav(30)}});
  }

  // Lets ms of the virtual clock pass in 10 ms steps and hands every end report that comes in
  // to the sound player, as the game's waits do.
  void letTimePass(int32_t ms) {
    const uint64_t deadline = hp->nowMs() + static_cast<uint64_t>(ms);
    while (hp->nowMs() < deadline) {
      TPlatformEvent ev;
      while (hp->pollEvent(ev))
        if (ev.kind == TPlatformEvent::Kind::SoundEnded) Tnoty::soundEnded(ev.channel);
      hp->sleepMs(10);
    }
  }

  void TearDown() override {
    setSoundObserver({});
    installAudio(nullptr);
    std::filesystem::remove_all(folder);
  }

  static void writePack(const std::string& game_path, const std::vector<TPackEntry>& entries) {
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(buildPack(entries, bytes, error)) << error;
    ASSERT_TRUE(writeFileAtomic(hostPath(game_path), bytes));
  }

  TAudioMode musicMode(const Tnoty& t) const { return ha->mode(t.music_player.voice); }
  TAudioMode effectMode(const Tnoty& t) const { return ha->mode(t.effect_player.voice); }

  // How often the log holds exactly this line.
  size_t logged(const std::string& line) const {
    return static_cast<size_t>(std::count(ha->log().begin(), ha->log().end(), line));
  }
  static std::string op(const char* name, int32_t voice) {
    return std::string(name) + " " + std::to_string(voice);
  }

  std::vector<std::string> messageTexts() const {
    std::vector<std::string> out;
    for (const TRecordedMessage& m : hp->messages()) out.push_back(m.text_utf8);
    return out;
  }

  THeadlessPlatform* hp = nullptr;
  THeadlessAudio* ha = nullptr;
  std::filesystem::path folder;
  std::string music, effects;
  std::vector<TSoundNote> started;
};
