#pragma once
// One line of a runner script, parsed. The grammar: one command a line, '#' starts a comment.
//   seed N | move X Y | click X Y [left|right|middle] | wait-input | wait-ms N | shot FILE
//   dump FILE|- | save FILE | close | key NAME | key-down NAME | key-up NAME
//   press X Y [left|right|middle]  (a button held down; the next click there lets it go)
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

struct TScriptCommand {
  enum class Kind {
    Seed, Move, Click, Press, WaitInput, WaitMs, Shot, Dump, Save, Close, Key, KeyDown, KeyUp
  };
  Kind kind = Kind::Close;
  int32_t line = 0;
  uint64_t seed = 0;
  int32_t x = 0, y = 0;
  TMouseButton button = TMouseButton::Left;
  int32_t ms = 0;
  std::string file;  // as written; "-" for a dump to standard output
  std::string key;   // a key's name ("Return", "Escape", "1", "Left Ctrl")
};

struct TScriptParse {
  std::optional<TScriptCommand> command;  // empty for blank and comment lines
  std::string error;                      // set when the line is not a command
};

TScriptParse parseScriptLine(std::string_view text, int32_t line);
