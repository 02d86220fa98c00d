/*
 * Builds JSON text in out_ from left to right. key() writes the comma and the optional name before
 * each value, and first_ tells it when no comma is due.
 */
#include "state/record_json.h"

#include <cstdio>

#include "text/cp932.h"

std::string jsonString(const std::string& cp932) {
  const std::string utf8 = toUtf8(cp932);
  std::string out = "\"";
  for (unsigned char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

void TJsonWriter::key(const char* name) {
  if (!first_) out_ += ',';
  first_ = false;
  if (name) {
    out_ += '"';
    out_ += name;
    out_ += "\":";
  }
}

void TJsonWriter::number(const char* name, long long v) {
  key(name);
  out_ += std::to_string(v);
}

void TJsonWriter::text(const char* name, uint32_t, uint32_t, std::string& s) {
  key(name);
  out_ += jsonString(s);
}

void TJsonWriter::open(const char* name, char bracket) {
  key(name);
  out_ += bracket;
  first_ = true;
}

void TJsonWriter::close(char bracket) {
  out_ += bracket;
  // The closed list or object was itself a value, so whatever follows needs a comma.
  first_ = false;
}
