#pragma once
// Pack directories, read once per file version. A pack is recognised by its host path; its
// size, modification time and inode tell whether the file changed since the last read, so a
// rewritten pack is read afresh.
#include <cstdint>
#include <string>

#include "pack/pack_format.h"

struct TPackView {
  TPackDirectory directory;
  uint64_t file_size = 0;
};

// False when the file cannot be read.
bool cachedPackDirectory(const std::string& host_path, TPackView& view);
