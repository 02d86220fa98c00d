#pragma once
// A backend that keeps the presented frame without copying it on every present (the headless
// one) watches the presented pixels instead: whoever is about to write into them first lets
// the watcher save the rows it still needs. Pictures call this before every write.
#include <cstddef>
#include <cstdint>
#include <vector>

// The pixels a watcher holds as the presented frame; null when none is watched.
extern const uint8_t* watched_frame;

class TFrameWatcher {
 public:
  virtual ~TFrameWatcher() = default;
  // Rows first..last-1 of the watched pixels are about to change.
  virtual void saveRows(int32_t first, int32_t last) = 0;
  // Bytes first..last-1 of one row are about to change, and no others of it.
  virtual void saveSpan(int32_t row, size_t first, size_t last) = 0;
  // Every byte of the watched pixels, which `pixels` holds, is about to be overwritten: the
  // watcher may take that vector whole instead of copying it, and leave in it one of the same
  // size whose bytes are unspecified.
  virtual void takePixels(std::vector<uint8_t>& pixels) = 0;
  // Another watcher takes the watch: save all that is still needed now.
  virtual void watchTaken() = 0;
};

// The watcher of watched_frame, one at a time: a watcher that takes the watch from another lets
// that one save what it still needs first.
void watchFrame(const uint8_t* pixels, TFrameWatcher* watcher);
// The watcher, if it is `watcher`, stops watching (it needs nothing more).
void unwatchFrame(const TFrameWatcher* watcher);

void saveWatchedRows(int32_t first, int32_t last);
void saveWatchedSpan(int32_t row, size_t first, size_t last);
void giveWatchedPixels(std::vector<uint8_t>& pixels);

// Before rows first..last-1 of the pixels at `pixels` change.
inline void frameRowsWillChange(const uint8_t* pixels, int32_t first, int32_t last) {
  if (pixels == watched_frame && pixels != nullptr) [[unlikely]]
    saveWatchedRows(first, last);
}

// Before bytes first..last-1 of row `row` of the pixels at `pixels` change.
inline void frameSpanWillChange(const uint8_t* pixels, int32_t row, size_t first, size_t last) {
  if (pixels == watched_frame && pixels != nullptr) [[unlikely]]
    saveWatchedSpan(row, first, last);
}

// Before every byte of `pixels` is overwritten; its bytes are unspecified afterwards.
inline void frameWillBeReplaced(std::vector<uint8_t>& pixels) {
  if (pixels.data() == watched_frame && watched_frame != nullptr) [[unlikely]]
    giveWatchedPixels(pixels);
}
