#include "platform/backends/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/backends/sdl/sdl_user_events.h"
#include "platform/clip_length.h"
#include "platform/soundfont_path.h"

namespace {

constexpr int kMaxChannels = 64;
constexpr int kFirstChannels = 16;

// One media player. The audio thread touches only `handle` and the two atomics, and only while
// the voice is published as the music owner or a channel's owner (see below).
struct TSdlVoice {
  int32_t handle = 0;
  TAudioKind kind = TAudioKind::Effect;
  int channel = -1;  // effects: the mixer channel of this voice alone
  TAudioMode mode = TAudioMode::Closed;
  std::vector<uint8_t> bytes;  // music is decoded from these while it plays
  Mix_Music* music = nullptr;
  Mix_Chunk* chunk = nullptr;
  int64_t length = 0;
  int64_t stopped_at = 0;
  uint32_t started_ticks = 0;
  std::atomic<bool> playing{false};  // whoever clears it sends the play's one end report
  std::atomic<bool> ran_out{false};
};

// SDL_mixer calls its end callbacks on the audio thread while it holds the device lock, or on
// ours inside Mix_HaltMusic / Mix_HaltChannel, which take that lock: so once an owner is
// unpublished and a halt has returned, no callback still uses the voice.
std::atomic<TSdlVoice*> g_music_owner{nullptr};
std::array<std::atomic<TSdlVoice*>, kMaxChannels> g_channel_owner{};

void postEnd(int32_t handle) {
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  e.user.code = kSdlUserSoundEnded;
  e.user.data1 = reinterpret_cast<void*>(static_cast<intptr_t>(handle));
  SDL_PushEvent(&e);  // thread-safe
}

void ranOut(TSdlVoice* v) {
  if (v && v->playing.exchange(false)) {
    v->ran_out.store(true);
    postEnd(v->handle);
  }
}

void SDLCALL onMusicFinished() { ranOut(g_music_owner.load()); }

void SDLCALL onChannelFinished(int channel) {
  if (channel >= 0 && channel < kMaxChannels) ranOut(g_channel_owner[channel].load());
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

// Audio drivers print their own complaints when no device is there; the player should see one
// line from us instead, so stderr is parked on /dev/null while the device is opened.
class TQuietStderr {
 public:
  TQuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null_fd = ::open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null_fd >= 0) dup2(null_fd, STDERR_FILENO);
    if (null_fd >= 0) ::close(null_fd);
  }
  ~TQuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      ::close(saved_);
    }
  }
  TQuietStderr(const TQuietStderr&) = delete;
  TQuietStderr& operator=(const TQuietStderr&) = delete;

 private:
  int saved_ = -1;
};

int mixerVolume(int32_t percent) {
  return std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100;
}

class TSdlAudio : public TAudio {
 public:
  TSdlAudio() {
    Mix_AllocateChannels(kFirstChannels);
    channels_ = kFirstChannels;
    Mix_HookMusicFinished(onMusicFinished);
    Mix_ChannelFinished(onChannelFinished);
  }

  void setVolumes(int32_t music_percent, int32_t effect_percent) override {
    TAudio::setVolumes(music_percent, effect_percent);
    Mix_VolumeMusic(mixerVolume(music_percent));
    Mix_Volume(-1, mixerVolume(effect_percent));
  }

  ~TSdlAudio() override {
    for (auto& [h, v] : voices_) closeVoice(*v);
    Mix_HookMusicFinished(nullptr);
    Mix_ChannelFinished(nullptr);
    voices_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
  }

  int32_t createVoice(TAudioKind kind) override {
    auto v = std::make_unique<TSdlVoice>();
    v->handle = next_handle_++;
    v->kind = kind;
    if (kind == TAudioKind::Effect) v->channel = takeChannel();
    const int32_t h = v->handle;
    if (v->channel >= 0) g_channel_owner[v->channel].store(v.get());
    voices_[h] = std::move(v);
    return h;
  }

  void destroyVoice(int32_t voice) override {
    TSdlVoice* v = find(voice);
    if (!v) return;
    closeVoice(*v);
    if (v->channel >= 0) {
      g_channel_owner[v->channel].store(nullptr);
      Mix_HaltChannel(v->channel);  // waits out a callback that may still hold the voice
      free_channels_.push_back(v->channel);
    }
    if (g_music_owner.load() == v) {
      g_music_owner.store(nullptr);
      Mix_HaltMusic();
    }
    voices_.erase(voice);
  }

  bool open(int32_t voice, const std::vector<uint8_t>& bytes, const std::string& ext) override {
    TSdlVoice* v = find(voice);
    if (!v || v->mode != TAudioMode::Closed || bytes.empty()) return false;
    const std::string e = lower(ext);
    if (e == ".wav" && v->kind == TAudioKind::Effect && v->channel >= 0) {
      v->chunk =
          Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
      if (!v->chunk) return decodeFailed(e);
      v->length = chunkLengthMs(*v->chunk);
    } else if ((e == ".mid" || e == ".mp3") && v->kind == TAudioKind::Music) {
      v->bytes = bytes;
      SDL_RWops* rw = SDL_RWFromConstMem(v->bytes.data(), static_cast<int>(v->bytes.size()));
      v->music = Mix_LoadMUSType_RW(rw, e == ".mid" ? MUS_MID : MUS_MP3, 1);
      if (!v->music) {
        v->bytes.clear();
        return decodeFailed(e);
      }
      v->length = musicLengthMs(v->music, v->bytes, e);
    } else {
      return false;
    }
    v->length = std::max<int64_t>(v->length, 1);
    v->mode = TAudioMode::Open;
    v->stopped_at = 0;
    v->ran_out.store(false);
    return true;
  }

  bool play(int32_t voice) override {
    TSdlVoice* v = find(voice);
    if (!v || v->mode == TAudioMode::Closed) return false;
    if (v->ran_out.load() && !v->playing.load()) {
      v->mode = TAudioMode::Stopped;
      postEnd(v->handle);  // played from the end: over as soon as it starts
      return true;
    }
    bool started = false;
    if (v->kind == TAudioKind::Music) {
      if (TSdlVoice* owner = g_music_owner.load()) cutPlay(*owner);  // the one stream is ours now
      g_music_owner.store(nullptr);
      Mix_HaltMusic();
      beginPlay(*v);
      g_music_owner.store(v);
      started = Mix_PlayMusic(v->music, 0) == 0;
      Mix_VolumeMusic(mixerVolume(musicVolume()));  // some decoders take it only once playing
      if (!started) g_music_owner.store(nullptr);
    } else {
      cutPlay(*v);
      Mix_HaltChannel(v->channel);
      beginPlay(*v);
      started = Mix_PlayChannel(v->channel, v->chunk, 0) >= 0;
    }
    if (started) {
      v->mode = TAudioMode::Playing;
      return true;
    }
    std::fprintf(stderr, "velmor: sound: cannot play: %s\n", Mix_GetError());
    v->playing.store(false);
    v->mode = TAudioMode::Stopped;
    return false;
  }

  bool stop(int32_t voice) override {
    TSdlVoice* v = find(voice);
    if (!v || v->mode == TAudioMode::Closed) return false;
    halt(*v);
    v->mode = TAudioMode::Stopped;
    return true;
  }

  bool close(int32_t voice) override {
    TSdlVoice* v = find(voice);
    if (!v) return false;
    closeVoice(*v);
    return true;
  }

  bool rewind(int32_t voice) override {
    TSdlVoice* v = find(voice);
    if (!v || v->mode == TAudioMode::Closed) return false;
    if (v->playing.load()) {
      halt(*v);
      v->mode = TAudioMode::Stopped;
    }
    v->ran_out.store(false);
    v->stopped_at = 0;
    return true;
  }

  TAudioMode mode(int32_t voice) const override {
    const TSdlVoice* v = find(voice);
    if (!v) return TAudioMode::Closed;
    if (v->mode == TAudioMode::Playing && !v->playing.load()) return TAudioMode::Stopped;
    return v->mode;
  }

  int64_t position(int32_t voice) const override {
    const TSdlVoice* v = find(voice);
    if (!v || v->mode == TAudioMode::Closed) return 0;
    if (v->ran_out.load()) return v->length;
    if (v->playing.load()) return std::min(elapsed(*v), v->length - 1);
    return v->stopped_at;
  }

  int64_t length(int32_t voice) const override {
    const TSdlVoice* v = find(voice);
    return v && v->mode != TAudioMode::Closed ? v->length : 0;
  }

 private:
  TSdlVoice* find(int32_t voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : it->second.get();
  }

  int takeChannel() {
    if (!free_channels_.empty()) {
      const int c = free_channels_.back();
      free_channels_.pop_back();
      return c;
    }
    if (next_channel_ >= kMaxChannels) return -1;
    if (next_channel_ >= channels_) {
      channels_ = std::min(kMaxChannels, channels_ * 2);
      Mix_AllocateChannels(channels_);
      Mix_Volume(-1, mixerVolume(effectVolume()));  // new channels start at full volume
    }
    return next_channel_++;
  }

  static int64_t elapsed(const TSdlVoice& v) {
    return static_cast<int64_t>(SDL_GetTicks() - v.started_ticks);
  }

  static void beginPlay(TSdlVoice& v) {
    v.ran_out.store(false);
    v.stopped_at = 0;
    v.started_ticks = SDL_GetTicks();
    v.playing.store(true);  // before the mixer starts, so even a very short clip reports
  }

  // Ends the play here unless the audio thread has just seen it run out; one of the two sends
  // the report.
  static void cutPlay(TSdlVoice& v) {
    const int64_t at = std::min(elapsed(v), v.length - 1);
    if (v.playing.exchange(false)) {
      v.stopped_at = at;
      if (v.mode == TAudioMode::Playing) v.mode = TAudioMode::Stopped;
      postEnd(v.handle);
    }
  }

  static void halt(TSdlVoice& v) {
    cutPlay(v);
    if (v.kind == TAudioKind::Effect) {
      if (v.channel >= 0) Mix_HaltChannel(v.channel);
    } else if (g_music_owner.load() == &v) {
      g_music_owner.store(nullptr);
      Mix_HaltMusic();
    }
  }

  static void closeVoice(TSdlVoice& v) {
    if (v.mode == TAudioMode::Closed) return;
    halt(v);
    if (v.chunk) Mix_FreeChunk(v.chunk);
    if (v.music) Mix_FreeMusic(v.music);
    v.chunk = nullptr;
    v.music = nullptr;
    v.bytes.clear();
    v.mode = TAudioMode::Closed;
    v.length = 0;
    v.stopped_at = 0;
    v.ran_out.store(false);
  }

  static bool decodeFailed(const std::string& ext) {
    std::fprintf(stderr, "velmor: sound: cannot open a %s clip: %s\n", ext.c_str(), Mix_GetError());
    return false;
  }

  static int64_t chunkLengthMs(const Mix_Chunk& chunk) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 1;
    const uint64_t frame_bytes = static_cast<uint64_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return static_cast<int64_t>((uint64_t{chunk.alen} * 1000 + frame_bytes * freq - 1) /
                                (frame_bytes * freq));
  }

  static int64_t musicLengthMs(Mix_Music* music, const std::vector<uint8_t>& bytes,
                               const std::string& ext) {
    const double seconds = Mix_MusicDuration(music);
    if (seconds > 0) return static_cast<int64_t>(seconds * 1000.0 + 0.5);
    int64_t ms = 1;  // the MIDI decoder cannot tell; the file's own tempo map can
    clipLengthMs(bytes, ext, ms);
    return ms;
  }

  std::map<int32_t, std::unique_ptr<TSdlVoice>> voices_;
  int32_t next_handle_ = 1;
  int channels_ = 0;
  int next_channel_ = 0;
  std::vector<int> free_channels_;
};

}  // namespace

std::unique_ptr<TAudio> makeSdlAudio() {
  int opened = -1;
  {
    TQuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) == 0) {
      opened = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048);
      if (opened != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    }
  }
  if (opened != 0) {
    std::fprintf(stderr, "velmor: no audio device (%s); the game runs without sound\n",
                 SDL_GetError());
    return makeSilentAudio();
  }
  // The MIDI and MP3 decoders are loaded at run time; MIDI plays through FluidSynth.
  const int decoders = Mix_Init(MIX_INIT_MID | MIX_INIT_MP3);
  if (!(decoders & MIX_INIT_MID)) std::fprintf(stderr, "velmor: sound: no MIDI decoder\n");
  if (!(decoders & MIX_INIT_MP3)) std::fprintf(stderr, "velmor: sound: no MP3 decoder\n");
  static const std::string soundfont = gameSoundfont();
  if (soundfont.empty())
    std::fprintf(stderr,
                 "velmor: sound: no General MIDI soundfont in /usr/share/sounds/sf2 "
                 "(set one with soundfont = FILE in settings.toml)\n");
  else
    Mix_SetSoundFonts(soundfont.c_str());
  return std::make_unique<TSdlAudio>();
}
