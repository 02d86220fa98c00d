#pragma once
// MIDI music needs a General MIDI soundfont; the player sets nothing up, so we look where
// Debian's soundfont packages put theirs.
#include <string>
#include <vector>

// The first of `candidates` that leads to a readable file (links followed), else the first
// ".sf2" or ".sf3" file of `folder` by name; empty when there is none.
std::string findSoundfont(const std::vector<std::string>& candidates, const std::string& folder);

// Debian's places: the alternatives link of the default General MIDI font, the links in
// /usr/share/sounds/sf2/, then timgm6mb-soundfont's own file, then any font in that folder.
std::string findGeneralMidiSoundfont();
