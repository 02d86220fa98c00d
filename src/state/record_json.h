#pragma once
// Records as JSON objects under the game's field names, for the runner's dump. Texts come out
// as UTF-8; unused bytes are left out.
#include <string>

#include "state/record_visit.h"

class TJsonWriter {
 public:
  uint32_t base = 0;

  void scalar(const char* name, uint32_t, uint8_t& v) { number(name, v); }
  void scalar(const char* name, uint32_t, int8_t& v) { number(name, v); }
  void scalar(const char* name, uint32_t, int32_t& v) { number(name, v); }
  void text(const char* name, uint32_t, uint32_t, std::string& s);
  void unused(uint32_t, uint32_t) {}
  void beginList(const char* name, size_t, const TListForm&) { open(name, '['); }
  void endList() { close(']'); }
  void beginRecord(const char* name) { open(name, '{'); }
  void endRecord() { close('}'); }

  const std::string& json() const { return out_; }

 private:
  void key(const char* name);
  void number(const char* name, long long v);
  void open(const char* name, char bracket);
  void close(char bracket);

  std::string out_;
  bool first_ = true;
};

// One record as a JSON object.
template <class R>
std::string recordJson(const R& record) {
  TJsonWriter w;
  visitRecord(w, nullptr, 0, const_cast<R&>(record));  // the writer only reads the fields
  return w.json();
}

// A CP932 text as a JSON string literal (quoted, escaped, UTF-8).
std::string jsonString(const std::string& cp932);
