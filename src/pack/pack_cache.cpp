/*
 * Keeps parsed pack directories in a map for the life of the process, so repeated opens of an
 * unchanged file cost one stat call. A lookup stamps the file, compares that with the stored
 * stamp, and reads the directory again only on a mismatch.
 */
#include "pack/pack_cache.h"

#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <vector>

#include "platform/files.h"

namespace {

struct TFileStamp {
  uint64_t size = 0;
  int64_t mtime_s = 0, mtime_ns = 0;
  uint64_t inode = 0, device = 0;
  friend bool operator==(const TFileStamp&, const TFileStamp&) = default;
};

TFileRead stampOf(const std::string& host_path, TFileStamp& out) {
  struct stat st {};
  if (::stat(host_path.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? TFileRead::Missing : TFileRead::Failed;
  if (!S_ISREG(st.st_mode)) return TFileRead::NotRegular;
  out.size = static_cast<uint64_t>(st.st_size);
  out.mtime_s = static_cast<int64_t>(st.st_mtim.tv_sec);
  out.mtime_ns = static_cast<int64_t>(st.st_mtim.tv_nsec);
  out.inode = static_cast<uint64_t>(st.st_ino);
  out.device = static_cast<uint64_t>(st.st_dev);
  return TFileRead::Ok;
}

struct TCachedPack {
  TFileStamp stamp;
  TPackView view;
};

}  // namespace

TFileRead cachedPackDirectory(const std::string& host_path, TPackView& view) {
  static std::map<std::string, TCachedPack> cache;
  // Stamped before the read: if the file is replaced in between, the stored stamp is already out
  // of date and the next call reads again.
  TFileStamp stamp;
  if (const TFileRead r = stampOf(host_path, stamp); r != TFileRead::Ok) return r;
  if (auto it = cache.find(host_path); it != cache.end() && it->second.stamp == stamp) {
    view = it->second.view;
    return TFileRead::Ok;
  }
  std::vector<uint8_t> head;
  if (const TFileRead r = readFileSpan(host_path, 0, kPackDirectorySize, head); r != TFileRead::Ok)
    return r;
  TCachedPack entry;
  entry.stamp = stamp;
  entry.view.directory = parsePackDirectory(head.data(), head.size());
  // The whole file's size comes from the stamp, since head holds at most 2204 bytes.
  entry.view.file_size = stamp.size;
  cache[host_path] = entry;
  view = entry.view;
  return TFileRead::Ok;
}
