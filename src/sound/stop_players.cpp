#include "platform/audio.h"
#include "platform/platform.h"
#include "sound/tnoty.h"
#include "text/cp932.h"

void Tnoty::StopPlayers(bool effects, bool music, bool video) {
  (void)video;  // no operation opens a video, so there is never one to stop
  TAudio& a = audio();
  bool ok = true;
  // Music first, then effects; a device error skips the rest.
  if (music && inUse(music_player)) {
    music_stopping = 1;
    music_player.reports = false;
    ok = a.stop(music_player.voice) && ReleasePlayer(music_player);
  }
  if (ok && effects && inUse(effect_player)) {
    effect_stopping = 1;
    effect_player.reports = false;
    ok = a.stop(effect_player.voice) && ReleasePlayer(effect_player);
  }
  if (!ok) showMessage(sj("デバッグエラー01　音楽"));
}
