#pragma once
// A small reader of the runner's one-line JSON dumps: enough to walk objects and lists and read
// numbers, strings and booleans by name.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TJsonValue {
 public:
  enum class TKind { Null, Bool, Number, String, Array, Object };

  // The value of `text`; a Null value when the text is not JSON.
  static TJsonValue parse(std::string_view text);

  TKind kind() const { return kind_; }
  bool isNull() const { return kind_ == TKind::Null; }
  bool isObject() const { return kind_ == TKind::Object; }

  // A member of an object (a Null value when missing), an element of a list.
  const TJsonValue& operator[](const std::string& key) const;
  const TJsonValue& at(size_t index) const;
  size_t size() const { return kind_ == TKind::Array ? items_.size() : 0; }

  int64_t number(int64_t fallback = 0) const;
  bool boolean() const { return kind_ == TKind::Bool && number_ != 0; }
  const std::string& text() const { return text_; }

 private:
  friend class TJsonParser;
  TKind kind_ = TKind::Null;
  int64_t number_ = 0;
  std::string text_;
  std::vector<TJsonValue> items_;
  std::map<std::string, TJsonValue> members_;
};
