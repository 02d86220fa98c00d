/*
 * Builds JSON text by appending to one string as the calls come in. Each value passes through
 * beforeValue, which decides on a comma from two pieces of state: a stack with one flag per open
 * object or array, and a mark that a key was just written. Begin and end calls must be paired by
 * the caller.
 */
#include "platform/json_writer.h"

#include <cstdio>

#include "text/cp932.h"

void TJsonWriter::beforeValue() {
  // A value after a key takes no comma, since the key has dealt with it: in {"a":1,"b":2} the
  // comma is written by the key "b".
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (!has_items_.empty()) {
    if (has_items_.back()) out_ += ',';
    has_items_.back() = true;
  }
}

TJsonWriter& TJsonWriter::beginObject() {
  beforeValue();
  out_ += '{';
  // Pushed after beforeValue, so that the comma is decided by the enclosing level.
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
  // Set after text(), which would otherwise clear it and leave out the comma.
  after_key_ = true;
  return *this;
}

TJsonWriter& TJsonWriter::number(int64_t v) {
  beforeValue();
  out_ += std::to_string(v);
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
  for (const char ch : utf8) {
    // Unsigned, or UTF-8 bytes from 0x80 up could turn negative and pass for control characters
    // below.
    const auto c = static_cast<unsigned char>(ch);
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
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out_ += buf;
        } else {
          out_ += ch;
        }
    }
  }
  out_ += '"';
  return *this;
}

TJsonWriter& TJsonWriter::raw(std::string_view json) {
  beforeValue();
  out_ += json;
  return *this;
}

TJsonWriter& TJsonWriter::textCp932(std::string_view cp932) { return text(toUtf8(cp932)); }
