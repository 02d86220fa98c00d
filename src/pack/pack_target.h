#pragma once
// Where an extracted pack entry goes. The target's own extension (three letters) is dropped
// and the entry's extension appended; the result must stay inside the current folder.
#include <string>

// target: CP932, "\" or "/" separated, relative to the current folder. On success
// host_relative is the file's path under the current folder with "/" separators; false (with
// `why`) for an absolute path, a drive, a ".." step or an empty file name.
bool packTargetPath(const std::string& target, const std::string& entry_name,
                    std::string& host_relative, std::string& why);
