#pragma once
// Reading a runner script: a file named on the command line is read whole through the bounded
// reader, standard input line by line as the game goes; either way no line may be longer than
// kScriptLineLimit, so a file or a stream without line ends never fills the memory.
#include <cstdint>
#include <istream>
#include <sstream>
#include <string>

// Far above any script a person or a recording writes (a recorded hour is a few MB).
inline constexpr uint64_t kScriptFileLimit = uint64_t{64} << 20;
// Room for a command and a path of the longest length the system allows, twice over.
inline constexpr size_t kScriptLineLimit = 8192;

// The file at `path` into `in`; false with `why` set when it is missing, not a regular file
// (a FIFO would block, a device may never end), larger than kScriptFileLimit or unreadable.
// A folder would read as an empty script and end the run at once with success.
bool loadScriptFile(const std::string& path, std::istringstream& in, std::string& why);

enum class TScriptLineRead : uint8_t { Line, End, TooLong };

// The next line of `in` without its line end (a CR before the LF is kept for the parser).
// TooLong once kScriptLineLimit bytes have come without a line end; nothing more is read.
TScriptLineRead readScriptLine(std::istream& in, std::string& line);
