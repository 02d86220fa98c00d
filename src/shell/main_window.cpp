#include "shell/main_window.h"

#include "flow/main_state_machine.h"
#include "input/handlers.h"
#include "input/window_handlers.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "shell/globals.h"

bool startup_complete = false;

namespace {

bool activated = false;      // the first activation since FormCreate has happened
bool in_main_loop = false;   // the main state machine is on the stack
bool release_pending = false;

void fillCellBounds() {
  for (int32_t i = 0; i < 20; ++i)
    for (int32_t j = 0; j < 20; ++j)
      cell_bounds[static_cast<size_t>(i * 20 + j)] = {21 + 25 * i, 21 + 25 * j, 45 + 25 * i,
                                                      45 + 25 * j};
}

void releaseLongLivedObjects() {
  release_pending = false;
  back_picture = TPicture();
  base_picture = TPicture();
  raid_panel_picture = TPicture();
  // PENDING(animation strips): release the five anim_strips here.
  page_list = {};
  // PENDING(sound player): sound_player.reset() here.
}

}  // namespace

bool FormCreate() {
  startup_complete = false;
  activated = false;
  release_pending = false;

  running = true;
  back_picture = TPicture(kClientWidth, kClientHeight);
  base_picture = TPicture(kClientWidth, kClientHeight);
  if (!platform().createWindow(kWindowCaption, kWindowLeft, kWindowTop, kClientWidth,
                               kClientHeight))
    return false;
  setHandlers(windowHandlers());
  seedRandom(platform().clockSeed());
  fillCellBounds();
  base_folder = currentFolder();
  page_list.clear();

  // PENDING(data tables): the nine table loads, in their order; a failure returns false.
  // PENDING(animation strips): anim_strips[k] from "\data\pic3.dat" picture 16 + k, 60 x 90.
  // PENDING(pack reader): raid_panel_picture from "\data\pic3.dat" picture 15 (bm_picLoad).
  // PENDING(sound player): sound_player = std::make_unique<Tnoty>().

  startup_complete = true;
  return true;
}

void FormActivate() {
  if (activated) return;
  activated = true;
  if (!startup_complete || !running) return;
  in_main_loop = true;
  runMainStateMachine();
  in_main_loop = false;
  if (release_pending) releaseLongLivedObjects();
}

void FormClose() {
  if (!running) return;
  running = false;
  if (in_main_loop)
    release_pending = true;
  else
    releaseLongLivedObjects();
}
