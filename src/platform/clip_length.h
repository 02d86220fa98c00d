#pragma once
// How long a clip plays, read from its own headers: the virtual plays of the headless audio end
// after it, and the SDL audio uses it where its decoder cannot tell. Each gives false for bytes
// that are not a clip of that kind; every read is checked against the bytes present.
#include <cstdint>
#include <string>
#include <vector>

// RIFF WAVE: the data chunk's size over the format's byte rate.
bool wavLengthMs(const std::vector<uint8_t>& bytes, int64_t& ms);
// Standard MIDI file: the last event of any track, through the tempo map.
bool midiLengthMs(const std::vector<uint8_t>& bytes, int64_t& ms);
// MPEG audio layer III: the frames counted from the first frame header on.
bool mp3LengthMs(const std::vector<uint8_t>& bytes, int64_t& ms);

// By extension (".wav", ".mid", ".mp3", any letter case); false for any other.
bool clipLengthMs(const std::vector<uint8_t>& bytes, const std::string& ext, int64_t& ms);
