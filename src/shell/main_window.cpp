#include "shell/main_window.h"

#include "dungeon/floor_cells.h"
#include "flow/main_state_machine.h"
#include "gfx/anim_strip.h"
#include "gfx/pack_picture.h"
#include "gfx/screen.h"
#include "input/handlers.h"
#include "input/key_actions.h"
#include "input/waits.h"
#include "input/window_handlers.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/game_folders.h"
#include "platform/look_setting.h"
#include "platform/platform.h"
#include "platform/player_settings.h"
#include "platform/random.h"
#include "raid/raid_panel.h"
#include "screens/catalog_list.h"
#include "screens/help_overlay.h"
#include "screens/options_overlay.h"
#include "sound/tnoty.h"
#include "sound/volumes.h"
#include "state/data_tables.h"

bool startup_complete = false;

namespace {

bool activated = false;     // the first activation since FormCreate has happened
bool in_main_loop = false;  // the main state machine is on the stack
bool release_pending = false;

void releaseLongLivedObjects() {
  release_pending = false;
  back_picture = TPicture();
  base_picture = TPicture();
  raid_panel_picture = TPicture();
  for (TAnimStrip& strip : anim_strips) bm_animFree(strip);
  page_list = {};
  sound_player.reset();
}

}  // namespace

bool FormCreate() {
  startup_complete = false;
  activated = false;
  in_main_loop = false;
  release_pending = false;

  running = true;
  // Read now, so that what the file holds that the game cannot use is said at start-up.
  playerSettings();
  back_picture = TPicture(kClientWidth, kClientHeight);
  base_picture = TPicture(kClientWidth, kClientHeight);
  if (!platform().createWindow(kWindowCaption, kWindowLeft, kWindowTop, kClientWidth,
                               kClientHeight))
    return false;
  if (playerSettings().full_screen) platform().setFullScreen(true);
  setHandlers(windowHandlers());
  setCloseHandler(FormClose);
  setOptionsOpener(openOptionsOverlay);
  // The help pages belong to the enhanced look, as the "？" that opens them does.
  setHelpOpener([] {
    if (!classicLook()) openHelpOverlay();
  });
  seedRandom(platform().clockSeed());
  fillCellBounds();
  const TBaseFolder base = findBaseFolder(currentFolder(), programFolder());
  base_folder = base.path;
  setSaveFolder(base_folder, chooseSaveFolder(base));
  page_list.clear();

  // A missing table has shown its message; nothing after it can run.
  if (!loadAllTables(base_folder)) return false;
  // A missing pack or picture is reported by its loader and start-up goes on without it.
  const std::string pic3 = base_folder + kPic3Pack;
  for (int32_t k = 0; k < static_cast<int32_t>(anim_strips.size()); ++k)
    bm_animLoad(anim_strips[static_cast<size_t>(k)], 60, 90, 16 + k, pic3);
  raid_panel_picture = TPicture();
  bm_picLoad(pic3, 15, raid_panel_picture);
  sound_player = std::make_unique<Tnoty>();
  applySoundSettings();

  startup_complete = true;
  return true;
}

void FormActivate() {
  if (activated) return;
  activated = true;
  if (!startup_complete || !running) return;
  // Also when a driver (the runner's script) stops the game by unwinding through it.
  struct TLeaveLoop {
    ~TLeaveLoop() {
      in_main_loop = false;
      if (release_pending) releaseLongLivedObjects();
    }
  } leave;
  in_main_loop = true;
  runMainStateMachine();
}

void FormClose() {
  if (!running) return;
  running = false;
  if (in_main_loop)
    release_pending = true;
  else
    releaseLongLivedObjects();
}
