#include "platform/backends/headless/headless_platform.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/close_signals.h"
#include "platform/instance_lock.h"

bool THeadlessPlatform::createWindow(const std::string& caption_utf8, int32_t left, int32_t top,
                                     int32_t client_w, int32_t client_h) {
  caption_ = caption_utf8;
  left_ = left;
  top_ = top;
  frame_w_ = client_w;
  frame_h_ = client_h;
  unwatchFrame(this);
  source_ = nullptr;
  frame_.assign(static_cast<size_t>(client_w) * client_h * 3, 0);
  window_open_ = true;
  return true;
}

bool THeadlessPlatform::pollEvent(TPlatformEvent& ev) {
  if (!nextEvent(ev)) return false;
  // A handler may look at the window or the pictures: what was put off is drawn first.
  drawPendingFrame();
  return true;
}

bool THeadlessPlatform::nextEvent(TPlatformEvent& ev) {
  if (takeCloseSignal()) {
    ev = {};
    ev.kind = TPlatformEvent::Kind::Close;
    return true;
  }
  if (queue_.empty()) {
    // A second copy's request reaches a headless run too, when it holds the lock.
    if (!pollInstanceRaiseRequest()) return false;
    ev = {};
    ev.kind = TPlatformEvent::Kind::Raise;
    return true;
  }
  ev = queue_.front();
  queue_.pop_front();
  if (ev.kind == TPlatformEvent::Kind::MouseMove || ev.kind == TPlatformEvent::Kind::MouseUp) {
    pointer_x_ = ev.x;
    pointer_y_ = ev.y;
  }
  return true;
}

void THeadlessPlatform::present(const uint8_t* rgb, int32_t w, int32_t h) {
  if (rgb == nullptr || w <= 0 || h <= 0) return;
  ++present_count_;
  if (!keep_frames_) {
    frame_w_ = w;
    frame_h_ = h;
    return;
  }
  // The frame before is gone from the window: nothing of it needs saving any more.
  frame_w_ = w;
  frame_h_ = h;
  frame_.resize(static_cast<size_t>(w) * h * 3);
  saved_from_.assign(static_cast<size_t>(h), 0);
  saved_to_.assign(static_cast<size_t>(h), 0);
  rows_saved_ = 0;
  source_ = rgb;
  watchFrame(rgb, this);
}

void THeadlessPlatform::saveSpan(int32_t row, size_t first, size_t last) {
  if (source_ == nullptr || row < 0 || row >= frame_h_) return;
  const size_t stride = static_cast<size_t>(frame_w_) * 3;
  last = std::min(last, stride);
  if (first >= last) return;
  const auto y = static_cast<size_t>(row);
  size_t& from = saved_from_[y];
  size_t& to = saved_to_[y];
  if (from == 0 && to == stride) return;  // the whole row is kept already
  uint8_t* kept = frame_.data() + y * stride;
  const uint8_t* shown = source_ + y * stride;
  if (from == to) {
    std::memcpy(kept + first, shown + first, last - first);
    from = first;
    to = last;
  } else {
    // Grown to cover both runs: the bytes between them are still as they were presented.
    if (first < from) std::memcpy(kept + first, shown + first, from - first);
    if (last > to) std::memcpy(kept + to, shown + to, last - to);
    from = std::min(from, first);
    to = std::max(to, last);
  }
  if (from == 0 && to == stride) rowComplete();
}

void THeadlessPlatform::saveRows(int32_t first, int32_t last) {
  if (source_ == nullptr) return;
  first = std::max(first, 0);
  last = std::min(last, frame_h_);
  const size_t stride = static_cast<size_t>(frame_w_) * 3;
  for (int32_t y = first; y < last && source_ != nullptr; ++y)
    saveSpan(y, 0, stride);
}

void THeadlessPlatform::takePixels(std::vector<uint8_t>& pixels) {
  if (source_ == nullptr) return;
  if (pixels.data() != source_ || pixels.size() != frame_.size()) {
    completeFrame();
    return;
  }
  // The presented pixels become the kept frame as they are. The bytes saved already changed
  // since in the picture: theirs go back first (the picture is overwritten next anyway).
  const size_t stride = static_cast<size_t>(frame_w_) * 3;
  for (size_t y = 0; y < static_cast<size_t>(frame_h_); ++y)
    if (saved_from_[y] != saved_to_[y])
      std::memcpy(pixels.data() + y * stride + saved_from_[y],
                  frame_.data() + y * stride + saved_from_[y], saved_to_[y] - saved_from_[y]);
  frame_.swap(pixels);
  source_ = nullptr;
  unwatchFrame(this);
}

void THeadlessPlatform::rowComplete() {
  if (++rows_saved_ < frame_h_) return;
  source_ = nullptr;
  unwatchFrame(this);
}

void THeadlessPlatform::messageBox(const std::string& text_utf8, const std::string& caption_utf8) {
  messages_.push_back({text_utf8, caption_utf8});
}

bool THeadlessPlatform::pointerInClient(int32_t& x, int32_t& y) {
  // Both start at -1, so x and y stay untouched until a position is known.
  if (pointer_x_ < 0 || pointer_y_ < 0) return false;
  x = pointer_x_;
  y = pointer_y_;
  return true;
}

void THeadlessPlatform::sleepMs(uint32_t ms) {
  // The hook still sees the old time, the listener the new: from 100, sleepMs(20) runs the hook at
  // 100 and gives the listener 120.
  if (sleep_hook_) sleep_hook_(ms);
  now_ms_ += ms;
  if (time_listener_) time_listener_(now_ms_);
}
