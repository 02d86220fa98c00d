#pragma once
// The audio the machine offers: media players ("voices") that each hold one clip from memory.
// The sound player drives them the way a device player is driven: open, play, stop, close,
// rewind, mode, position, length, and one end report per play.
//
// End reports: every play sends exactly one, as a TPlatformEvent::Kind::SoundEnded with
// channel = the voice, whether it ran to the end of the clip or was cut short (stop, close, or
// another voice taking the one music stream). The report is handled later, on the game's thread,
// inside the waits; position() == length() there tells a play that ran out from one cut short.
//
// Music voices share one stream: a play on one music voice cuts short the play of any other
// music voice, which is left stopped. Effect voices each have a channel of their own, and music
// and effects play together.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class TAudioKind { Music, Effect };

// Closed: no clip. Open: a clip, never played. Stopped: played, then cut short or ran out.
enum class TAudioMode { Closed, Open, Playing, Stopped };

class TAudio {
 public:
  virtual ~TAudio() = default;

  // Handles are positive and never reused, so a late report of a destroyed voice finds no one.
  virtual int32_t createVoice(TAudioKind kind) = 0;
  virtual void destroyVoice(int32_t voice) = 0;

  // Each gives false for a device error (bad clip data, a decoder missing, an unknown voice).
  // open: the decoder is chosen by ext (".mp3", ".mid", ".wav", any letter case); the voice
  // keeps its own copy of what it needs. A voice that holds a clip must be closed first.
  virtual bool open(int32_t voice, const std::vector<uint8_t>& bytes, const std::string& ext) = 0;
  // Plays from the current position. Only two positions are kept: the start (after open or
  // rewind; a play after a stop starts over there too) and the end (after a play ran out: a
  // play from there reports its end at once).
  virtual bool play(int32_t voice) = 0;
  virtual bool stop(int32_t voice) = 0;
  virtual bool close(int32_t voice) = 0;
  virtual bool rewind(int32_t voice) = 0;

  virtual TAudioMode mode(int32_t voice) const = 0;
  // Milliseconds. position() == length() exactly when the last play ran to the end of the clip;
  // a closed voice gives 0 for both.
  virtual int64_t position(int32_t voice) const = 0;
  virtual int64_t length(int32_t voice) const = 0;

  // The loudness of the music and of every effect, 0 (silent) to 100 (the clips as made).
  virtual void setVolumes(int32_t music_percent, int32_t effect_percent) {
    music_volume_ = music_percent;
    effect_volume_ = effect_percent;
  }
  int32_t musicVolume() const { return music_volume_; }
  int32_t effectVolume() const { return effect_volume_; }

 private:
  int32_t music_volume_ = 100, effect_volume_ = 100;
};

// The installed audio. With none installed, a silent one stands in, so code that plays sounds
// runs anywhere. The program entry installs the SDL or the headless audio after the platform.
TAudio& audio();
void installAudio(std::unique_ptr<TAudio> a);

// Audio for a machine without a device: voices keep their state, nothing sounds, and a play ends
// only when it is stopped or closed.
std::unique_ptr<TAudio> makeSilentAudio();
