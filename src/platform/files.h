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

// What a bounded read came to. Only regular files are read: a FIFO, a device or a folder is
// refused before it is opened for reading (a FIFO would block, a device may never end), and
// the size is checked on the opened descriptor before anything is allocated.
enum class TFileRead : uint8_t { Ok, Missing, NotRegular, TooLarge, Failed };

// The whole file into out, when it holds at most max_bytes; every loader names its format's
// limit. On anything but Ok, out is empty.
TFileRead readFileBounded(const std::string& host_path, uint64_t max_bytes,
                          std::vector<uint8_t>& out);
// Up to `size` bytes at `offset` of a regular file; out gets what was there (may be shorter).
// The caller's size is the maximum: check it against the format before asking.
TFileRead readFileSpan(const std::string& host_path, uint64_t offset, uint64_t size,
                       std::vector<uint8_t>& out);
// For the tools: an input that must be a regular file of 1..max_bytes bytes. On refusal
// error is "<path>: <why>".
bool readInputFile(const std::string& host_path, uint64_t max_bytes, std::vector<uint8_t>& out,
                   std::string& error);
// For stderr: "not a regular file", "larger than N bytes", ...
std::string fileReadText(TFileRead result, uint64_t max_bytes = 0);

// Tests and fixtures only; the game and the tools read through readFileBounded with their
// format's limit. This one allows kAnyFileLimit.
inline constexpr uint64_t kAnyFileLimit = uint64_t{256} << 20;
bool readWholeFile(const std::string& host_path, std::vector<uint8_t>& out);
bool readFileRange(const std::string& host_path, uint64_t offset, uint64_t size,
                   std::vector<uint8_t>& out);
int64_t fileSize(const std::string& host_path);  // -1 when missing or not a regular file

// What a writer may replace: nothing there yet, or a regular file. A device node, FIFO, folder
// or link named as the output is left alone.
bool isWritableTarget(const std::string& host_path, std::string* why = nullptr);
// Writes to a temporary file in the same folder, flushes it to disk and renames it over the
// target, so a crash, a full disk or a file-size limit never leaves a half-written target. A
// target that is not a regular file is refused (isWritableTarget). On failure the old file
// stays and `error` says why. SIGXFSZ is ignored while it writes, so a size limit is EFBIG.
bool writeFileAtomic(const std::string& host_path, const std::vector<uint8_t>& bytes,
                     std::string* error = nullptr);
std::string currentFolder();

// For start-up: a file-size limit then fails the write with EFBIG instead of killing the game.
void ignoreFileSizeSignal();

// The current folder at start-up; every data path is base_folder + "\data\...".
extern std::string base_folder;
