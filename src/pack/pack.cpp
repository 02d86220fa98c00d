/*
 * Reads entries and name lists out of packs and writes single entries to disk as files. Both
 * readers go through openPack, which turns the game path into a host path and takes the directory
 * from the cache; entry data is read from the file on each call. bm_packToFile builds on
 * bm_packRead and lets packTargetPath settle the destination before anything is written. Messages
 * meant for the player go to a message box, and the technical detail goes to stderr.
 */
#include "pack/pack.h"

#include <algorithm>
#include <cstdio>

#include "pack/pack_cache.h"
#include "pack/pack_target.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "text/cp932.h"

namespace {

void reportMissing(const std::string& path) { showMessage(path + sj("は存在しません。")); }

void reportBadIndex(int32_t n) {
  showMessage(sj("ファイル数より引数の数が多いです。:") + std::to_string(n));
}

// Reads the directory of an existing pack; shows the missing-file message when it cannot.
bool openPack(const std::string& path, TPackView& view) {
  const std::string host = hostPath(path);
  if (!fileExists(host) || !cachedPackDirectory(host, view)) {
    reportMissing(path);
    return false;
  }
  if (view.directory.count > kPackMaxEntries) {
    // Not a pack we wrote: its directory cannot hold that many entries.
    std::fprintf(stderr, "velmor: %s: entry count %u is above %zu\n", host.c_str(),
                 view.directory.count, kPackMaxEntries);
  }
  // A pack with too large a count still opens. The callers must refuse it before they index the 50
  // slots: bm_packRead does so through validEntry, bm_packList with its own check.
  return true;
}

// A count above 50 cannot be a pack of ours (the directory has 50 slots), so every entry
// number of such a file is refused with the count message.
bool validEntry(const TPackView& view, int32_t n) {
  return n >= 0 && n < static_cast<int32_t>(kPackMaxEntries) && n < view.directory.count &&
         view.directory.count <= kPackMaxEntries;
}

}  // namespace

bool bm_packRead(const std::string& path, int32_t n, std::vector<uint8_t>* stream,
                 std::string& name) {
  // Tested ahead of the stream, so a missing file is what gets reported when both are wrong.
  if (!fileExists(hostPath(path))) {
    reportMissing(path);
    return false;
  }
  if (stream == nullptr) {
    showMessage(sj("メモリーストリームが初期化されていません"));
    return false;
  }
  stream->clear();
  TPackView view;
  if (!openPack(path, view)) return false;
  if (!validEntry(view, n)) {
    reportBadIndex(n);
    return false;
  }
  const TPackSlot& slot = view.directory.slots[static_cast<size_t>(n)];
  // Widened to 64 bits before the addition. Offset 0xFFFFFF00 with size 0x200 ends at 0x100000100;
  // in 32 bits that would wrap to 0x100 and pass the comparison with the file size.
  const uint64_t end = static_cast<uint64_t>(slot.offset) + slot.size;
  bool read = end <= view.file_size;
  // An entry over the limit ends in the same message box as one that runs past the end of the
  // file; only the stderr line tells the two apart.
  if (read && slot.size > kPackEntryLimit) {
    std::fprintf(stderr, "velmor: %s: entry %d is %u bytes, above the %u an entry may hold\n",
                 hostPath(path).c_str(), n, slot.size, kPackEntryLimit);
    read = false;
  }
  // An empty entry needs no read and succeeds with the stream cleared above. For others the length
  // is compared as well, because the file may have shrunk since its size was taken.
  if (read && slot.size > 0) {
    read = readFileSpan(hostPath(path), slot.offset, slot.size, *stream) == TFileRead::Ok &&
           stream->size() == slot.size;
  }
  if (!read) {
    stream->clear();
    showMessage(path + sj("のエントリー") + std::to_string(n) +
                sj("はファイルの終わりを越えています。"));
    return false;
  }
  // Set on success alone; after a failure the caller's name is unchanged.
  name = slot.name;
  return true;
}

bool bm_packList(const std::string& path, std::vector<std::string>& list, int32_t& count) {
  TPackView view;
  if (!openPack(path, view)) return false;
  if (view.directory.count > kPackMaxEntries) {
    reportBadIndex(view.directory.count);
    return false;
  }
  // Names are appended, so whatever the caller's list already held stays in front of them.
  for (size_t i = 0; i < view.directory.count; ++i) list.push_back(view.directory.slots[i].name);
  count = view.directory.count;
  return true;
}

void bm_packToFile(const std::string& path, int32_t n, const std::string& target,
                   std::string& name) {
  std::vector<uint8_t> bytes;
  std::string entry_name;
  if (!bm_packRead(path, n, &bytes, entry_name)) {
    // The function returns nothing, so this "0" is how a caller learns of a failure.
    name = "0";
    return;
  }
  // Set before the target is checked; both failures below replace it with "0".
  name = entry_name;
  std::string relative, why;
  if (!packTargetPath(target, entry_name, relative, why)) {
    std::fprintf(stderr, "velmor: not writing entry %d of %s: %s\n", n, hostPath(path).c_str(),
                 why.c_str());
    name = "0";
    return;
  }
  const std::string host = currentFolder() + "/" + hostPath(relative);
  std::string error;
  if (!writeFileAtomic(host, bytes, &error)) {
    std::fprintf(stderr, "velmor: %s\n", error.c_str());
    name = "0";
  }
}
