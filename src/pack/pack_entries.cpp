#include "pack/pack_entries.h"

#include "pack/pack_cache.h"
#include "platform/files.h"

int32_t packEntryCount(const std::string& path) {
  const std::string host = hostPath(path);
  TPackView view;
  if (!fileExists(host) || cachedPackDirectory(host, view) != TFileRead::Ok) return -1;
  if (view.directory.count > kPackMaxEntries) return -1;
  return view.directory.count;
}
