#pragma once
// Opening a runner script named on the command line. A folder opens as a stream that reads
// nothing, which would pass for an empty script and end the run at once with success.
#include <fstream>
#include <string>

// Opens `path` for reading; false with `why` set when it is not a readable regular file.
bool openScriptFile(const std::string& path, std::ifstream& in, std::string& why);
