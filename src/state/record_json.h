#pragma once
// Records as JSON objects under the game's field names (the runner's dump), written through
// the shell's JSON writer. Texts come out as UTF-8; unused bytes are left out.
#include <string>

#include "platform/json_writer.h"
#include "state/record_visit.h"

class TRecordJson {
 public:
  uint32_t base = 0;

  explicit TRecordJson(TJsonWriter& out) : out_(out) {}

  void scalar(const char* name, uint32_t, uint8_t& v) { key(name).number(v); }
  void scalar(const char* name, uint32_t, int8_t& v) { key(name).number(v); }
  void scalar(const char* name, uint32_t, int32_t& v) { key(name).number(v); }
  void text(const char* name, uint32_t, uint32_t, std::string& s) { key(name).textCp932(s); }
  void unused(uint32_t, uint32_t) {}
  void beginList(const char* name, size_t, const TListForm&) { key(name).beginArray(); }
  void endList() { out_.endArray(); }
  void beginRecord(const char* name) { key(name).beginObject(); }
  void endRecord() { out_.endObject(); }

 private:
  TJsonWriter& key(const char* name) { return name ? out_.key(name) : out_; }
  TJsonWriter& out_;
};

// One record as a JSON object, into a writer or as text.
template <class R>
void writeRecordJson(TJsonWriter& out, const R& record) {
  TRecordJson visitor(out);
  visitRecord(visitor, nullptr, 0, const_cast<R&>(record));  // the visitor only reads
}

template <class R>
std::string recordJson(const R& record) {
  TJsonWriter out;
  writeRecordJson(out, record);
  return out.str();
}
