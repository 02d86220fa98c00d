/*
 * Reads a JSON text by recursive descent into a tree of TJsonValue and gives forgiving access to
 * it. The parser keeps one position in the text, which its methods move forward as they match; a
 * false from any of them passes up through the nested calls and ends in a Null value. Lookups that
 * find nothing also yield Null, so a chain of them needs no checks in between.
 */
#include "json_value.h"

#include <cstdlib>

class TJsonParser {
 public:
  explicit TJsonParser(std::string_view text) : s_(text) {}

  // Chooses by the first character after white space. Numbers come last, so whatever fits no other
  // form fails there for want of a digit or sign.
  bool value(TJsonValue& v) {
    skip();
    if (at_ >= s_.size()) return false;
    const char c = s_[at_];
    if (c == '{') return object(v);
    if (c == '[') return array(v);
    if (c == '"') {
      v.kind_ = TJsonValue::TKind::String;
      return string(v.text_);
    }
    if (word("true")) return set(v, TJsonValue::TKind::Bool, 1);
    if (word("false")) return set(v, TJsonValue::TKind::Bool, 0);
    if (word("null")) return set(v, TJsonValue::TKind::Null, 0);
    return numberValue(v);
  }
  bool atEnd() {
    skip();
    return at_ == s_.size();
  }

 private:
  static bool set(TJsonValue& v, TJsonValue::TKind kind, int64_t n) {
    v.kind_ = kind;
    v.number_ = n;
    return true;
  }
  void skip() {
    while (at_ < s_.size() &&
           (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t'))
      ++at_;
  }
  bool word(std::string_view w) {
    if (s_.substr(at_, w.size()) != w) return false;
    at_ += w.size();
    return true;
  }
  bool expect(char c) {
    skip();
    if (at_ >= s_.size() || s_[at_] != c) return false;
    ++at_;
    return true;
  }
  // Takes the longest run of number characters and leaves their order to strtod. The result is cut
  // to a whole number: 2.9 becomes 2, 1e3 becomes 1000.
  bool numberValue(TJsonValue& v) {
    const size_t from = at_;
    while (at_ < s_.size() &&
           (std::string_view("+-0123456789.eE").find(s_[at_]) != std::string_view::npos))
      ++at_;
    if (at_ == from) return false;
    // strtod needs a terminated string, which a piece of a string_view is not.
    const std::string digits(s_.substr(from, at_ - from));
    return set(v, TJsonValue::TKind::Number,
               static_cast<int64_t>(std::strtod(digits.c_str(), nullptr)));
  }
  static void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      // Three bytes carry 4, 6 and 6 bits: 0x3042 becomes E3 81 82.
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  bool string(std::string& out) {
    if (!expect('"')) return false;
    while (at_ < s_.size() && s_[at_] != '"') {
      char c = s_[at_++];
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      if (at_ >= s_.size()) return false;
      c = s_[at_++];
      switch (c) {
        case 'n':
          out.push_back('\n');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        case 'u': {
          if (at_ + 4 > s_.size()) return false;
          const std::string hex(s_.substr(at_, 4));
          at_ += 4;
          appendUtf8(out, static_cast<uint32_t>(std::strtoul(hex.c_str(), nullptr, 16)));
          break;
        }
        default:
          // A quote, a backslash and a slash stand for themselves after the backslash.
          out.push_back(c);
      }
    }
    // Fails when the text ran out before the closing quote.
    return expect('"');
  }
  bool array(TJsonValue& v) {
    v.kind_ = TJsonValue::TKind::Array;
    ++at_;
    if (expect(']')) return true;
    do {
      // The element is added first and parsed in place, which spares copying a nested tree. After
      // a trailing comma value() meets the bracket and fails.
      v.items_.emplace_back();
      if (!value(v.items_.back())) return false;
    } while (expect(','));
    return expect(']');
  }
  bool object(TJsonValue& v) {
    v.kind_ = TJsonValue::TKind::Object;
    ++at_;
    if (expect('}')) return true;
    do {
      skip();
      std::string key;
      if (!string(key) || !expect(':')) return false;
      if (!value(v.members_[key])) return false;
    } while (expect(','));
    return expect('}');
  }

  std::string_view s_;
  size_t at_ = 0;
};

TJsonValue TJsonValue::parse(std::string_view text) {
  TJsonValue v;
  TJsonParser p(text);
  // Text left over after the value makes the whole result Null, and a half-built tree is never
  // handed out.
  if (!p.value(v) || !p.atEnd()) return {};
  return v;
}

const TJsonValue& TJsonValue::operator[](const std::string& key) const {
  // Static, so that the returned reference stays valid after the call.
  static const TJsonValue kNull;
  const auto it = members_.find(key);
  return it == members_.end() ? kNull : it->second;
}

const TJsonValue& TJsonValue::at(size_t index) const {
  static const TJsonValue kNull;
  // size() is 0 for anything but a list, so an index into another kind gives Null too.
  return index < size() ? items_[index] : kNull;
}

int64_t TJsonValue::number(int64_t fallback) const {
  // A Bool counts as 1 or 0; strings, lists, objects and Null give the fallback.
  return kind_ == TJsonValue::TKind::Number || kind_ == TJsonValue::TKind::Bool ? number_
                                                                                : fallback;
}
