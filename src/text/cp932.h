#pragma once
// Game text is CP932 bytes everywhere. Source literals are UTF-8 and pass through sj();
// conversion back to UTF-8 happens only where glyphs are rendered or text leaves the game
// (message boxes, dumps, tools).
#include <string>
#include <string_view>

// UTF-8 -> CP932. Characters that CP932 lacks become "?".
std::string sj(std::string_view utf8);

// CP932 -> UTF-8. Invalid bytes become U+FFFD so that broken data still shows.
std::string toUtf8(std::string_view cp932);

// True when the conversion is exact (no character was replaced).
bool sjExact(std::string_view utf8, std::string& out);
bool toUtf8Exact(std::string_view cp932, std::string& out);

// A byte 0x81..0x9F or 0xE0..0xFC begins a two-byte character.
constexpr bool isLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
