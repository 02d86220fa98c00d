#include <cstdio>
#include <vector>

#include "pack/pack.h"
#include "pack/pack_format.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/runner_hooks.h"
#include "sound/tnoty.h"
#include "text/cp932.h"

// The entry is handed to the audio from memory: no temporary file is written, so no entry name
// can steer where anything lands on disk.
bool Tnoty::PlayFromPack(const std::string& pack_path, int32_t n, int32_t loop) {
  std::vector<std::string> names;
  int32_t count = 0;
  if (!bm_packList(pack_path, names, count)) {
    showMessage(sj("ファイルのロードに失敗しました。"));
    return false;
  }
  if (n < 0 || n >= count || static_cast<size_t>(n) >= names.size()) {
    showMessage(sj("集合ファイルの数は") + std::to_string(count) + sj("個です。") + "\r\n" +
                sj("数が合いません。ms_num : ") + std::to_string(n));
    return false;
  }

  // The extension picks the player, compared exactly; anything else (a video) is not played.
  const std::string ext = packEntryExtension(names[static_cast<size_t>(n)]);
  TNotyPlayer* player = nullptr;
  uint8_t* stopping = nullptr;
  if (ext == ".mp3" || ext == ".mid") {
    player = &music_player;
    stopping = &music_stopping;
  } else if (ext == ".wav") {
    player = &effect_player;
    stopping = &effect_stopping;
  } else {
    return false;
  }
  if (!ReleasePlayer(*player)) {
    std::fprintf(stderr, "velmor: sound: the player did not let go of its last entry\n");
    return false;
  }

  std::vector<uint8_t> bytes;
  std::string name;
  if (!bm_packRead(pack_path, n, &bytes, name)) return false;
  TAudio& a = audio();
  if (!a.open(player->voice, bytes, ext)) {
    std::fprintf(stderr, "velmor: sound: entry %d of %s cannot be played\n", n,
                 toUtf8(pack_path).c_str());
    return false;
  }
  if (!a.play(player->voice)) {
    a.close(player->voice);
    return false;
  }
  // Switched only after the play, so the first play always reports its end.
  player->reports = loop != 0;
  *stopping = 0;
  noteSoundStarted(pack_path, n, loop);
  return true;
}
