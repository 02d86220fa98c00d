// "@playsound pack,n,loop" on the scene's own player (sound errors never end a scene), and
// "@stopsound" for its music and effects.
#include <vector>

#include "platform/platform.h"
#include "scene/adv_commands.h"
#include "scene/adv_params.h"
#include "scene/adv_paths.h"
#include "scene/adv_split.h"
#include "scene/adv_state.h"
#include "sound/tnoty.h"
#include "text/cp932.h"

bool advPlaySound(std::string& s) {
  const std::vector<std::string> f = advParams(s, 11);
  const int32_t n = advFieldInt(f, 2);
  const int32_t loop = advFieldInt(f, 3);
  const auto path = advResourcePath(adv.picture_folder, f[0]);
  if (!path) {
    // As the player reports a pack it cannot find.
    advReportRefused(adv.picture_folder, f[0]);
    showMessage(sj("ファイルのロードに失敗しました。"));
    return true;
  }
  if (adv.scene_player) adv.scene_player->PlayFromPack(*path, n, loop);
  return true;
}

bool advStopSound(std::string&) {
  if (adv.scene_player) adv.scene_player->StopPlayers(true, true, false);
  return true;
}
