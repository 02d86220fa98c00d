#pragma once
// The sound player: one music player (".mp3", ".mid", looping on request) and one effect player
// (".wav"), playing entries of sound packs straight from memory. sound_player serves the game's
// screens; each scene makes its own for its length. Music and effects play together; a new
// music entry cuts off the music that was playing, a new effect the effect.
//
// The end of every play comes back as an end report, handled inside the waits: a looping entry
// starts again, a one-shot entry is released, and the one extra report that a stop causes is
// swallowed by the player's stopping flag.
#include <cstdint>
#include <memory>
#include <string>

// One media player of the sound player.
struct TNotyPlayer {
  int32_t voice = 0;     // the audio layer's voice (platform/audio.h)
  bool reports = false;  // end reports on; read back at the end of a play as the loop flag
};

class Tnoty {
 public:
  Tnoty();
  // Releases both players: whatever this instance plays stops.
  ~Tnoty();
  Tnoty(const Tnoty&) = delete;
  Tnoty& operator=(const Tnoty&) = delete;

  // pack_path is a game path (base_folder + "\data\sound1.dat"); loop != 0 repeats for ever.
  bool PlayFromPack(const std::string& pack_path, int32_t n, int32_t loop);
  // The chosen players stop and go idle. No operation opens a video, so `video` finds nothing.
  void StopPlayers(bool effects, bool music, bool video);

  // End reports of the two players.
  void MusicNotify();
  void EffectNotify();
  // Hands the end report of an audio voice to the instance that owns it; a report of a voice
  // no instance owns any more is dropped. processMessages calls it through the sound hook.
  static void soundEnded(int32_t voice);

  TNotyPlayer music_player;
  TNotyPlayer effect_player;
  uint8_t music_stopping = 0;  // a stop is under way; the end report it causes is ignored
  uint8_t effect_stopping = 0;
  int32_t instance_no = 0;  // player_count after this instance was counted

 private:
  bool inUse(const TNotyPlayer& player) const;
  // Stops and closes a player in use; false for a device error.
  bool ReleasePlayer(TNotyPlayer& player);
  void endOfPlay(TNotyPlayer& player, uint8_t& stopping);
};

// The one long-lived player, from start-up to close.
extern std::unique_ptr<Tnoty> sound_player;
extern int32_t player_count;  // every Tnoty created so far
