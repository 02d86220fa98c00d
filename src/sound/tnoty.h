#pragma once
// The sound player: one music channel (".mp3", ".mid", looping on request) and one effect
// channel (".wav"), playing entries of sound packs. sound_player serves the game's screens;
// each scene makes its own for its length.
#include <cstdint>
#include <string>

class Tnoty {
 public:
  Tnoty();
  ~Tnoty();
  Tnoty(const Tnoty&) = delete;
  Tnoty& operator=(const Tnoty&) = delete;

  // pack_path is a game path (base_folder + "\data\sound1.dat"); loop != 0 repeats for ever.
  bool PlayFromPack(const std::string& pack_path, int32_t n, int32_t loop);
  void StopPlayers(bool effects, bool music, bool video);
};
