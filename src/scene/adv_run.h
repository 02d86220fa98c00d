#pragma once
// The scene player. ADVrun plays one labelled scene of a scene file on back_picture and
// base_picture, with the window's mouse handlers replaced by its own while it runs, and
// returns when the scene has ended for whatever reason. Callers then check `running` and
// read scene_vars ($num0 is the scene's answer).
#include <cstdint>
#include <string>

#include "gfx/picture.h"
#include "platform/platform.h"
#include "scene/adv_vars.h"

// path: a game path, base_folder + "\data\base.adv". An empty label, or one the file lacks,
// starts at "@startline".
void ADVrun(TPicture& back, TPicture& base, TAdvVars& vars, const std::string& label,
            const std::string& path);

// The handlers installed while a scene runs (client coordinates).
void ADVMouseUp(TMouseButton button, int32_t x, int32_t y);
void ADVMouseMove(int32_t x, int32_t y);

// Draws text (CP932, "\r" between lines) into rect of picture with the text-window layout.
void ADVdrawText(const std::string& text, TRect rect, TPicture& picture, const TFont& font);

// The numbers that a scene's "@wait"/"@drawbmp"/"@select" wait is in: 0 none, 1 timed wait or
// typing, 2 choosing, 3 waiting for a click, 4 scrolling. For the runner's dump.
int32_t advSceneWait();
bool advSceneRunning();
