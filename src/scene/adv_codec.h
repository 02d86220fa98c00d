#pragma once
// The scene file on disk: CP932 text whose every byte after the first is stored raised by
// kAdvByteShift (mod 256). The game's reader and velmor-adv both use these routines.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr uint8_t kAdvByteShift = 0x2D;

// The largest scene file read at all: the story's scenes are tens of kilobytes, so this is
// generous for any real scene and refuses a runaway file before it is read.
inline constexpr uint64_t kAdvFileLimit = 4 * 1024 * 1024;

// Text -> stored bytes, and back. The first byte is stored as it is.
std::vector<uint8_t> advEncode(std::string_view text);
std::string advDecode(const std::vector<uint8_t>& stored);

// Lines split at CR, LF or CR LF; a NUL ends the text. A final line break adds no empty line.
std::vector<std::string> advSplitLines(std::string_view text);
