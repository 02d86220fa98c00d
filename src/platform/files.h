#pragma once
// Files as the game sees them. Game paths are written with "\" and are relative to the base
// folder; gamePath() turns them into host paths.
#include <cstdint>
#include <string>
#include <vector>

// base + "\data\pic3.dat" -> base + "/data/pic3.dat".
std::string gamePath(const std::string& base, const std::string& relative_backslashed);
// Replaces every "\" with "/".
std::string hostPath(const std::string& backslashed);

bool fileExists(const std::string& host_path);
bool readWholeFile(const std::string& host_path, std::vector<uint8_t>& out);
// Reads up to `size` bytes at `offset`; out gets what was there (may be shorter).
bool readFileRange(const std::string& host_path, uint64_t offset, uint64_t size,
                   std::vector<uint8_t>& out);
int64_t fileSize(const std::string& host_path);  // -1 when missing
// Writes to a temporary file in the same folder, flushes it to disk and renames it over the
// target, so a crash or a full disk never leaves a half-written target. On failure the old
// file stays and `error` says why.
bool writeFileAtomic(const std::string& host_path, const std::vector<uint8_t>& bytes,
                     std::string* error = nullptr);
std::string currentFolder();

// The current folder at start-up; every data path is base_folder + "\data\...".
extern std::string base_folder;
