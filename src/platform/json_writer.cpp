/*
 * Appends JSON to one string as the calls arrive. Values pass through beforeValue, which decides
 * on a comma from a stack of flags, one per open container. A key is written as text, so it takes
 * the comma due before its pair, and then exempts the value that follows.
 */
#include "platform/json_writer.h"

#include <charconv>
#include <cstdio>

#include "text/cp932.h"

void TJsonWriter::beforeValue() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (!has_items_.empty()) {
    if (has_items_.back()) out_ += ',';
    // In [1,2] the 1 finds false and adds no comma, the 2 finds true and does.
    has_items_.back() = true;
  }
}

TJsonWriter& TJsonWriter::beginObject() {
  beforeValue();
  out_ += '{';
  has_items_.push_back(false);
  return *this;
}

TJsonWriter& TJsonWriter::endObject() {
  out_ += '}';
  if (!has_items_.empty()) has_items_.pop_back();
  return *this;
}

TJsonWriter& TJsonWriter::beginArray() {
  beforeValue();
  out_ += '[';
  has_items_.push_back(false);
  return *this;
}

TJsonWriter& TJsonWriter::endArray() {
  out_ += ']';
  if (!has_items_.empty()) has_items_.pop_back();
  return *this;
}

TJsonWriter& TJsonWriter::key(std::string_view name) {
  text(name);
  out_ += ':';
  // Set only after text(), whose beforeValue would use it up and leave the value with a comma
  // after the colon.
  after_key_ = true;
  return *this;
}

TJsonWriter& TJsonWriter::number(int64_t v) {
  beforeValue();
  // The longest int64_t, -9223372036854775808, takes 20 characters, so to_chars has room.
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  out_.append(buf, static_cast<size_t>(end - buf));
  return *this;
}

TJsonWriter& TJsonWriter::boolean(bool v) {
  beforeValue();
  out_ += v ? "true" : "false";
  return *this;
}

TJsonWriter& TJsonWriter::null() {
  beforeValue();
  out_ += "null";
  return *this;
}

TJsonWriter& TJsonWriter::text(std::string_view utf8) {
  beforeValue();
  out_ += '"';
  // Runs that need no escape go in whole: dumps are written after every wait.
  size_t run = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    // Unsigned, so UTF-8 bytes from 0x80 up compare above 0x20 and stay in the run.
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out_.append(utf8.substr(run, i - run));
    run = i + 1;
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default: {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        out_ += buf;
      }
    }
  }
  out_.append(utf8.substr(run));
  out_ += '"';
  return *this;
}

TJsonWriter& TJsonWriter::raw(std::string_view json) {
  beforeValue();
  out_ += json;
  return *this;
}

TJsonWriter& TJsonWriter::textCp932(std::string_view cp932) { return text(toUtf8(cp932)); }
