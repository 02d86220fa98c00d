#pragma once
// A map of laid-out things that forgets all of them once it would hold more than its bound in
// bytes: what keeps changing (counters, typed lines) cannot grow it, and what comes back is soon
// kept again.
#include <cstddef>
#include <map>
#include <utility>

template <typename Key, typename Value>
class TBoundedCache {
 public:
  explicit TBoundedCache(size_t bound_bytes) : bound_(bound_bytes) {}

  const Value* find(const Key& key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
  }
  // Keeps value under key, counted as `bytes`; one larger than the bound is not kept.
  void keep(Key key, Value value, size_t bytes) {
    if (bytes_ + bytes > bound_) {
      entries_.clear();
      bytes_ = 0;
    }
    if (bytes > bound_) return;
    entries_.emplace(std::move(key), std::move(value));
    bytes_ += bytes;
  }
  size_t bytes() const { return bytes_; }

 private:
  std::map<Key, Value> entries_;
  size_t bytes_ = 0;
  size_t bound_;
};
