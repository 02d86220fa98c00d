#pragma once
// The player's settings: `key = value` lines in $XDG_CONFIG_HOME/velmor/settings.toml
// (~/.config/velmor/settings.toml when the variable is unset), '#' starting a comment; an
// environment variable VELMOR_<KEY> wins over the file. Nothing else is read from the file.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Keys and values of a settings file's text, spaces and quotes around values dropped. Lines
// that are no `key = value` are skipped, and so are TOML's [sections].
std::map<std::string, std::string> parseSettings(std::string_view text);
// The text without the spaces around it, as keys and values are read.
std::string_view trimSetting(std::string_view s);

// A settings file is a few lines; anything larger is not one.
inline constexpr uint64_t kSettingsFileLimit = 64 * 1024;

// The keys of the file at `path` through the bounded reader: a missing file gives none, and
// so, with one line on stderr naming the file and why, does a FIFO, a device, a folder or a
// file above kSettingsFileLimit.
std::map<std::string, std::string> readSettingsFile(const std::string& path);

// The path of the settings file, from the environment.
std::string settingsPath();

// One setting: the environment first, then the file; empty when neither has it.
std::optional<std::string> readSetting(const std::string& key);

// The window's whole-number enlargement: 2 or 3 when set so, else 1 (the game's own size).
int windowScale();
// The same rule on given values, for the tests.
int windowScaleFrom(const std::optional<std::string>& value);
