#pragma once
// Pack directories, read once per file version. A pack is recognised by its host path; its
// size, modification time and inode tell whether the file changed since the last read, so a
// rewritten pack is read afresh.
#include <cstdint>
#include <string>

#include "pack/pack_format.h"
#include "platform/files.h"

struct TPackView {
  TPackDirectory directory;
  uint64_t file_size = 0;
};

// Ok with the view filled; Missing, NotRegular or Failed when the file cannot be read.
TFileRead cachedPackDirectory(const std::string& host_path, TPackView& view);
