/*
 * Counts a pack's entries through the shared directory cache, turning every read failure or
 * directory fault into -1.
 */
#include "pack/pack_entries.h"

#include "pack/pack_cache.h"
#include "platform/files.h"

int32_t packEntryCount(const std::string& path) {
  TPackView view;
  if (cachedPackDirectory(hostPath(path), view) != TFileRead::Ok) return -1;
  if (packFault(view.directory, view.file_size) != TPackFault::None) return -1;
  return view.directory.count;
}
