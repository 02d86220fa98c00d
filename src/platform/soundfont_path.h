#pragma once
// MIDI music needs a General MIDI soundfont; the player sets nothing up, so we look where
// Debian's soundfont packages put theirs. The tunes' levels were set with TimGM6mb (what
// scripts/install-deps.sh installs), so it comes before the system's default font, which may
// be another one and play the tunes louder or softer.
#include <optional>
#include <string>
#include <vector>

// The first of `candidates` that leads to a readable file (links followed), else the first
// ".sf2" or ".sf3" file of `folder` by name; empty when there is none.
std::string findSoundfont(const std::vector<std::string>& candidates, const std::string& folder);

// TimGM6mb's own file, then the alternatives link of the default General MIDI font and the
// links in /usr/share/sounds/sf2/; findGeneralMidiSoundfont then tries any font in that folder.
const std::vector<std::string>& generalMidiCandidates();
std::string findGeneralMidiSoundfont();

// The player's choice first: the setting `soundfont` (a file; VELMOR_SOUNDFONT or
// settings.toml), then SDL_mixer's own SDL_SOUNDFONTS (one or more files, handed on as they
// stand), then `found`, what the search gives. A chosen file that is not there is said on
// stderr and passed over.
std::string chooseSoundfont(const std::optional<std::string>& setting,
                            const std::optional<std::string>& sdl_soundfonts,
                            const std::string& found);

// The choice made from the environment, the settings file and the search.
std::string gameSoundfont();
