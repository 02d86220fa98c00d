#pragma once
// A small streaming JSON writer: commas and escapes are its business, the caller's is the
// structure. Strings are UTF-8; game text (CP932) goes through textCp932().
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TJsonWriter {
 public:
  TJsonWriter& beginObject();
  TJsonWriter& endObject();
  TJsonWriter& beginArray();
  TJsonWriter& endArray();
  // The name of the next value inside an object.
  TJsonWriter& key(std::string_view name);

  TJsonWriter& number(int64_t v);
  TJsonWriter& boolean(bool v);
  TJsonWriter& null();
  TJsonWriter& text(std::string_view utf8);
  TJsonWriter& textCp932(std::string_view cp932);
  // A value that is JSON already (an object another module wrote), copied as it is.
  TJsonWriter& raw(std::string_view json);

  // key + value in one call.
  TJsonWriter& field(std::string_view name, int64_t v) { return key(name).number(v); }
  TJsonWriter& fieldText(std::string_view name, std::string_view utf8) {
    return key(name).text(utf8);
  }
  TJsonWriter& fieldCp932(std::string_view name, std::string_view cp932) {
    return key(name).textCp932(cp932);
  }

  const std::string& str() const { return out_; }

 private:
  void beforeValue();
  std::string out_;
  std::vector<bool> has_items_;  // one per open object or array
  bool after_key_ = false;
};
