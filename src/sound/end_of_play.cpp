#include <cstdio>

#include "platform/audio.h"
#include "sound/tnoty.h"

void Tnoty::MusicNotify() { endOfPlay(music_player, music_stopping); }
void Tnoty::EffectNotify() { endOfPlay(effect_player, effect_stopping); }

void Tnoty::endOfPlay(TNotyPlayer& player, uint8_t& stopping) {
  if (stopping) {
    // The report of a play that StopPlayers cut short.
    stopping = 0;
    player.reports = false;
    return;
  }
  if (!inUse(player)) return;  // a late report of a player released since
  TAudio& a = audio();
  const bool ran_out = a.position(player.voice) == a.length(player.voice);
  if (player.reports && ran_out) {
    if (!a.rewind(player.voice) || !a.play(player.voice))
      std::fprintf(stderr, "velmor: sound: a looping entry could not start again\n");
    player.reports = true;
  } else if (ran_out) {
    ReleasePlayer(player);
  }
  // Otherwise the play was cut short by something else: a new entry, or another instance's
  // music taking the stream. Nothing to do.
}
