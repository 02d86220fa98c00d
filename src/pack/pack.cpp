/*
 * Fetches entries and name lists from pack files, and shows a message box when a pack or entry
 * number cannot be used. Every public call goes through openPack, which takes the directory from
 * the cache and judges it with packFault, so past that point the count is at most 50. bm_packRead
 * then checks the entry's number and span before loading bytes, and bm_packToFile builds on it to
 * write the entry to disk.
 */
#include "pack/pack.h"

#include <algorithm>
#include <cstdio>

#include "pack/pack_cache.h"
#include "pack/pack_target.h"
#include "platform/file_refusal.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "text/cp932.h"

namespace {

void reportMissing(const std::string& path) { showMessage(path + sj("は存在しません。")); }

void reportBadIndex(int32_t n) {
  showMessage(sj("ファイル数より引数の数が多いです。:") + std::to_string(n));
}

// A pack that is there but cannot be used: the box and stderr name it and say why.
void reportRefused(const std::string& path, const std::string& why, const std::string& box_why) {
  std::fprintf(stderr, "velmor: refused the pack %s: %s\n", hostPath(path).c_str(), why.c_str());
  showMessage(sj("パックファイルを読み込めません。") + "\r" + path + "\r" + box_why);
}

// The view must be the one the fault was found in: the byte subtraction cannot wrap only because
// NoEntriesButData implies a file above 2204 bytes.
std::string packFaultBoxText(TPackFault fault, const TPackView& view) {
  switch (fault) {
    case TPackFault::TooLarge:
      return fileRefusalBoxText(TFileRead::TooLarge, kPackFileLimit);
    case TPackFault::TooManyEntries:
      return sj("目録の項目数が") + std::to_string(view.directory.count) +
             sj("個になっています（50個まで）。");
    case TPackFault::NoEntriesButData:
      return sj("目録に項目がないのに、そのあとに") +
             std::to_string(view.file_size - kPackDirectorySize) + sj("バイトあります。");
    case TPackFault::None:
      break;
  }
  return {};
}

// Reads the directory of a usable pack; shows why when there is none.
bool openPack(const std::string& path, TPackView& view) {
  const TFileRead read = cachedPackDirectory(hostPath(path), view);
  if (read == TFileRead::Missing) {
    reportMissing(path);
    return false;
  }
  if (read != TFileRead::Ok) {
    reportRefused(path, fileReadText(read), fileRefusalBoxText(read));
    return false;
  }
  // The cache hands out a view without judging it, so this check runs on every open.
  if (const TPackFault fault = packFault(view.directory, view.file_size);
      fault != TPackFault::None) {
    reportRefused(path, packFaultText(fault, view.directory, view.file_size),
                  packFaultBoxText(fault, view));
    return false;
  }
  return true;
}

// The game's own box; stderr adds which pack, since the box does not say.
bool validEntry(const std::string& path, const TPackView& view, int32_t n) {
  // Numbers start at 0: with a count of 3, 0 to 2 pass, while 3 and -1 are reported.
  if (n >= 0 && n < view.directory.count) return true;
  std::fprintf(stderr, "velmor: %s has no entry %d; it holds %u\n", hostPath(path).c_str(), n,
               view.directory.count);
  reportBadIndex(n);
  return false;
}

}  // namespace

bool bm_packRead(const std::string& path, int32_t n, std::vector<uint8_t>* stream,
                 std::string& name) {
  if (stream != nullptr) stream->clear();
  TPackView view;
  if (!openPack(path, view)) return false;  // a missing pack is said before a missing stream
  if (stream == nullptr) {
    showMessage(sj("メモリーストリームが初期化されていません"));
    return false;
  }
  if (!validEntry(path, view, n)) return false;
  const TPackSlot& slot = view.directory.slots[static_cast<size_t>(n)];
  // Added in 64 bits: offset 4294967295 with size 2 gives 4294967297 and fails the next test,
  // where a 32-bit sum would wrap to 1 and pass.
  const uint64_t end = static_cast<uint64_t>(slot.offset) + slot.size;
  bool read = end <= view.file_size;
  if (read && slot.size > kPackEntryLimit) {
    std::fprintf(stderr, "velmor: %s: entry %d is %u bytes, above the %u an entry may hold\n",
                 hostPath(path).c_str(), n, slot.size, kPackEntryLimit);
    read = false;
  }
  // An empty entry inside the file succeeds without a read, leaving the stream cleared above.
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
  name = slot.name;
  return true;
}

// Appends the names in slot order to whatever list already holds; on failure list and count stay
// as they were.
bool bm_packList(const std::string& path, std::vector<std::string>& list, int32_t& count) {
  TPackView view;
  if (!openPack(path, view)) return false;
  for (size_t i = 0; i < view.directory.count; ++i) list.push_back(view.directory.slots[i].name);
  count = view.directory.count;
  return true;
}

// The result is told through name: the entry's name once written, or "0" after a failed read, a
// refused target or a failed write.
void bm_packToFile(const std::string& path, int32_t n, const std::string& target,
                   std::string& name) {
  std::vector<uint8_t> bytes;
  std::string entry_name;
  if (!bm_packRead(path, n, &bytes, entry_name)) {
    name = "0";
    return;
  }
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
