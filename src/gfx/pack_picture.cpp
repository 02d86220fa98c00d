/*
 * Loads numbered pictures from packs and keeps the last 32 decoded in a ring that lives for the
 * whole run. bm_picLoad stamps the pack file and looks for a matching entry; on a miss it reads,
 * decodes, shows and then keeps the picture. drawPackPicture goes through the same path with a
 * temporary picture.
 */
#include "gfx/pack_picture.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "gfx/blend.h"
#include "pack/pack.h"
#include "platform/bmp_decode.h"
#include "platform/files.h"
#include "text/cp932.h"

namespace {

// The last few entries decoded, each known by the pack's path, size and change time: screens
// that redraw their background every frame decode it once.
struct TPackStamp {
  // A difference in any one of these fields makes a kept entry miss, so the pack is read again.
  uint64_t device = 0, inode = 0, size = 0;
  int64_t changed_s = 0, changed_ns = 0, written_s = 0, written_ns = 0;
  bool operator==(const TPackStamp&) const = default;
};

struct TDecodedEntry {
  std::string path;
  int32_t n = -1;
  TPackStamp stamp;
  TPicture picture;
};

constexpr size_t kDecodedKept = 32;
std::array<TDecodedEntry, kDecodedKept> decoded_entries;
// The slot overwritten next. It wraps from 31 to 0, so the oldest entry goes first; a hit does not
// renew an entry.
size_t next_decoded = 0;

bool packStamp(const std::string& path, TPackStamp& stamp) {
  struct stat st {};
  if (::stat(hostPath(path).c_str(), &st) != 0) return false;
  stamp = {static_cast<uint64_t>(st.st_dev),
           static_cast<uint64_t>(st.st_ino),
           static_cast<uint64_t>(st.st_size),
           st.st_ctim.tv_sec,
           st.st_ctim.tv_nsec,
           st.st_mtim.tv_sec,
           st.st_mtim.tv_nsec};
  return true;
}

void showDecoded(const TPicture& decoded, TPicture& picture) {
  picture.setSize(decoded.width(), decoded.height());
  bm_blendDraw(decoded, picture, {0, 0, decoded.width(), decoded.height()}, false, 100);
}

}  // namespace

bool bm_picLoad(const std::string& path, int32_t n, TPicture& picture) {
  TPackStamp stamp;
  // Taken before the read: if the pack changes meanwhile, the entry is kept under the old stamp
  // and no longer matches. Without a stamp the picture still loads, but is neither looked up nor
  // kept.
  const bool stamped = packStamp(path, stamp);
  if (stamped) {
    for (const TDecodedEntry& e : decoded_entries) {
      if (e.n == n && e.stamp == stamp && e.path == path) {
        showDecoded(e.picture, picture);
        return true;
      }
    }
  }
  std::vector<uint8_t> bytes;
  std::string name;
  // A failed read or decode returns before anything is kept, so the next call tries again.
  if (!bm_packRead(path, n, &bytes, name)) return false;
  TDecodedImage image;
  std::string error;
  if (!decodeBmp(bytes.data(), bytes.size(), image, &error)) {
    std::fprintf(stderr, "velmor: entry %d (%s) of %s: %s\n", n, toUtf8(name).c_str(),
                 hostPath(path).c_str(), error.c_str());
    return false;
  }
  TPicture decoded(image.width, image.height);
  for (int32_t y = 0; y < image.height; ++y)
    std::copy_n(image.rgb.data() + static_cast<size_t>(y) * decoded.stride(), decoded.stride(),
                decoded.row(y));
  // Must come before the move below, which takes the pixels out of decoded.
  showDecoded(decoded, picture);
  if (stamped) {
    TDecodedEntry& e = decoded_entries[next_decoded];
    next_decoded = (next_decoded + 1) % kDecodedKept;
    e = {path, n, stamp, std::move(decoded)};
  }
  return true;
}

bool drawPackPicture(const std::string& pack_path, int32_t n, TPicture& target, int32_t x,
                     int32_t y) {
  TPicture loaded;
  if (!bm_picLoad(pack_path, n, loaded) || loaded.empty()) return false;
  target.draw(x, y, loaded);
  return true;
}
