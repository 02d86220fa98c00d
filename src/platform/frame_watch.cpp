/*
 * Holds one watcher and its pixel pointer, which are set and cleared together here, and forwards
 * the write notices to it.
 */
#include "platform/frame_watch.h"

const uint8_t* watched_frame = nullptr;

namespace {
TFrameWatcher* frame_watcher = nullptr;
}  // namespace

void watchFrame(const uint8_t* pixels, TFrameWatcher* watcher) {
  if (frame_watcher != nullptr && frame_watcher != watcher) {
    TFrameWatcher* before = frame_watcher;
    // Cleared before the call, so a notice or unwatchFrame from inside watchTaken finds no watch.
    frame_watcher = nullptr;
    watched_frame = nullptr;
    before->watchTaken();
  }
  watched_frame = watcher != nullptr ? pixels : nullptr;
  frame_watcher = watched_frame != nullptr ? watcher : nullptr;
}

void unwatchFrame(const TFrameWatcher* watcher) {
  // A watcher displaced earlier may still call this; it must not end its successor's watch.
  if (frame_watcher != watcher) return;
  frame_watcher = nullptr;
  watched_frame = nullptr;
}

void saveWatchedRows(int32_t first, int32_t last) {
  if (frame_watcher != nullptr) frame_watcher->saveRows(first, last);
}

void saveWatchedSpan(int32_t row, size_t first, size_t last) {
  if (frame_watcher != nullptr) frame_watcher->saveSpan(row, first, last);
}

void giveWatchedPixels(std::vector<uint8_t>& pixels) {
  if (frame_watcher != nullptr) frame_watcher->takePixels(pixels);
}
