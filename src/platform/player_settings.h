#pragma once
// The player's options, read once from the settings file and written back when the options
// screen changes one. A file the game cannot use never stops it: each unknown key, bad value
// or line that is no setting is named once on stderr and the default stands.
#include <cstdint>
#include <string>
#include <string_view>

// How a raid is played: as the game times it, faster, or with the walks left out.
enum class TRaidSpeed : uint8_t { Normal, Double, Quadruple, ResultsOnly };

struct TPlayerSettings {
  int32_t music_volume = 100;   // 0..100
  int32_t effects_volume = 100; // 0..100
  bool mute = false;
  TRaidSpeed raid_speed = TRaidSpeed::Normal;
  int32_t battle_speed = 1;     // 1 or 2
  bool text_at_once = false;    // typed text appears whole instead of a character at a time
  bool autosave = true;
  bool classic = false;         // the screens exactly as the game first drew them
  int32_t scale = 1;            // 1..3
  bool full_screen = false;
  // Key names as the platform reports them ("Escape", "M", "Tab").
  std::string key_options = "Escape";
  std::string key_mute = "M";
  std::string key_hurry = "Tab";
};

// The settings of a file's text; `report` gets one line per thing it could not use.
TPlayerSettings settingsFromText(std::string_view text, std::string* report);
// The file's text with the known keys set to `s`: every other line (unknown keys, comments,
// blank lines) stays as it stood, and keys the file lacked are added at the end.
std::string settingsText(std::string_view old_text, const TPlayerSettings& s);

// The game's settings: loaded from the settings file on first use (reports go to stderr).
TPlayerSettings& playerSettings();
// Writes playerSettings() to the settings file atomically; false with a line on stderr when
// it cannot. The folder is made when missing.
bool savePlayerSettings();
// Forgets the loaded settings so the next playerSettings() reads the file again (tests).
void reloadPlayerSettings();

// Names of the raid speeds as the file writes them: "1x", "2x", "4x", "results".
std::string_view raidSpeedName(TRaidSpeed speed);
