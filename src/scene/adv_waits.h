#pragma once
// The waits of the scene commands. Each gives false when the program is closing.
#include <cstdint>
#include <string>
#include <vector>

// "@drawbmp": scene_wait 3, the picture shown every 50 ms until a click.
bool advWaitForClick();
// "@wait" and the typing of "@orderstring": scene_wait 1 for n ms; a click cuts it short.
bool advTimedWait(int32_t ms);
// "@select": scene_wait 2 until a row is clicked; labels name the rows for the runner.
bool advWaitForChoice(const std::vector<std::string>& labels_cp932);
