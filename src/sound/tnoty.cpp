/*
 * Gives each sound player two audio voices for its whole life and routes their end reports back to
 * it. The constructor enters both voices in a shared map, soundEnded finds the owner there, and
 * the destructor takes them out again.
 */
#include "sound/tnoty.h"

#include <map>

#include "platform/audio.h"

std::unique_ptr<Tnoty> sound_player;
int32_t player_count = 0;

namespace {
// Which instance owns each voice, so an end report finds its player.
std::map<int32_t, Tnoty*>& voiceOwners() {
  static std::map<int32_t, Tnoty*> owners;
  return owners;
}
}  // namespace

Tnoty::Tnoty() {
  TAudio& a = audio();
  music_player.voice = a.createVoice(TAudioKind::Music);
  effect_player.voice = a.createVoice(TAudioKind::Effect);
  voiceOwners()[music_player.voice] = this;
  voiceOwners()[effect_player.voice] = this;
  ++player_count;
  instance_no = player_count;
}

// Players are released before their voices are destroyed, because ReleasePlayer still queries and
// stops the voice.
Tnoty::~Tnoty() {
  ReleasePlayer(music_player);
  ReleasePlayer(effect_player);
  TAudio& a = audio();
  a.destroyVoice(music_player.voice);
  a.destroyVoice(effect_player.voice);
  voiceOwners().erase(music_player.voice);
  voiceOwners().erase(effect_player.voice);
}

void Tnoty::soundEnded(int32_t voice) {
  auto it = voiceOwners().find(voice);
  if (it == voiceOwners().end()) return;
  Tnoty& owner = *it->second;
  if (voice == owner.music_player.voice)
    owner.MusicNotify();
  else
    owner.EffectNotify();
}

bool Tnoty::inUse(const TNotyPlayer& player) const {
  return audio().mode(player.voice) != TAudioMode::Closed;
}

bool Tnoty::ReleasePlayer(TNotyPlayer& player) {
  if (!inUse(player)) return true;
  // Lowered before the stop, so that a late end report cannot restart a loop.
  player.reports = false;
  TAudio& a = audio();
  return a.stop(player.voice) && a.close(player.voice);
}
