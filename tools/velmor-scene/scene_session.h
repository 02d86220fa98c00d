#pragma once
// What velmor-scene sets up around one scene: the window's pictures, the game folder as the
// base folder, the scene variables the author asked for, then ADVrun.
#include <string>
#include <vector>

struct TSceneSession {
  std::string scene_file;             // host path of the scene file
  std::string label_utf8;             // empty: start at "@startline"
  std::vector<std::string> settings;  // "num3=20", "string0=HP", "name=ノア", "flag1=1"
};

// Empty when the scene file is a readable regular file that has the label (when one is
// named); else what is wrong, in CP932, as a message box says it.
std::string sceneSessionProblem(const TSceneSession& session);
// False with a line on stderr when a setting is not of that form.
bool applySceneSettings(const std::vector<std::string>& settings);
// Creates the window (on the installed backend) and plays the scene. Then the window stays,
// showing the last picture, until it is closed. True when the scene ended by itself, false
// when the window was closed during it.
bool playSceneSession(const TSceneSession& session);
// True once the scene of playSceneSession has ended, while its window stays.
bool sceneSessionOver();
