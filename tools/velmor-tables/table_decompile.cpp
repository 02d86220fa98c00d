/*
 * Turns a binary table image into TOML text, one [[key]] entry per record. The record type is
 * chosen from the table's id, the image is parsed into records of that type, and visitFields walks
 * each record with a writer that appends to the shared toml_text. An image that cannot be parsed
 * ends the run at once, while a bad field only adds an error and the loop goes on, so one run
 * reports the problems of many records. Losses that the source form cannot avoid become warnings
 * and do not affect the result.
 */
#include "table_decompile.h"

#include <cstdio>

#include "state/table_image.h"
#include "text/cp932.h"

namespace {

// Iterates as unsigned char so that UTF-8 bytes from 0x80 up do not compare as negative, which
// would send them into the control-character branch; they are copied unchanged.
std::string tomlString(const std::string& utf8) {
  std::string out = "\"";
  for (unsigned char c : utf8) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04X", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

// Writes one record as the body of a [[key]] table, walking its field list.
class TTomlRecordWriter {
 public:
  uint32_t base = 0;

  TTomlRecordWriter(std::string& out, std::string where, std::vector<std::string>& errors)
      : out_(out), where_(std::move(where)), errors_(errors) {}

  void scalar(const char* name, uint32_t, uint8_t& v) { number(name, v); }
  void scalar(const char* name, uint32_t, int8_t& v) { number(name, v); }
  void scalar(const char* name, uint32_t, int32_t& v) { number(name, v); }

  void text(const char* name, uint32_t, uint32_t width, std::string& s) {
    std::string utf8;
    if (!toUtf8Exact(s, utf8)) {
      errors_.push_back(where_ + ": " + name + " is not valid CP932 text");
      return;
    }
    // Counts CP932 bytes, not UTF-8 ones: with width 16, 15 bytes pass and 16 are an error.
    if (s.size() > width - 1)
      errors_.push_back(where_ + ": " + name + " fills its whole field; the source form needs " +
                        "room for the terminating zero");
    out_ += std::string(name) + " = " + tomlString(utf8) + "\n";
  }

  void unused(uint32_t, uint32_t) {}

  // List values are held back until endList, because trailing padding can only be recognised once
  // the last value is known.
  void beginList(const char* name, size_t, const TListForm& form) {
    list_name_ = name;
    form_ = form;
    values_.clear();
    in_list_ = true;
  }
  void endList() {
    in_list_ = false;
    // Cuts padding from the end only: with pad 0, the values 3, 0, 5, 0, 0 become [3, 0, 5].
    if (form_.trim)
      while (!values_.empty() && values_.back() == form_.pad) values_.pop_back();
    // An optional list left with no values is omitted; a required one is still written, as [].
    if (values_.empty() && form_.optional) return;
    out_ += list_name_ + " = [";
    for (size_t i = 0; i < values_.size(); ++i)
      out_ += (i ? ", " : "") + std::to_string(values_[i]);
    out_ += "]\n";
  }

  void beginRecord(const char* name) {
    if (name) errors_.push_back(where_ + ": records inside records are not supported");
  }
  void endRecord() {}

 private:
  // Widening to long long makes the 8-bit types print as numbers, not characters. Inside a list
  // the name is ignored, since endList writes it once.
  void number(const char* name, long long v) {
    if (in_list_) {
      values_.push_back(v);
    } else {
      out_ += std::string(name) + " = " + std::to_string(v) + "\n";
    }
  }

  std::string& out_;
  std::string where_;
  std::vector<std::string>& errors_;
  bool in_list_ = false;
  std::string list_name_;
  TListForm form_;
  std::vector<long long> values_;
};

template <class R>
bool decompileRecords(const std::vector<uint8_t>& image, const std::string& file,
                      const TTableInfo& table, std::string& toml_text,
                      std::vector<std::string>& errors, std::vector<std::string>& warnings) {
  std::vector<R> records;
  TTableImageInfo info;
  switch (parseTableImage(image, table.capacity, records, info)) {
    case TTableParse::Ok:
      break;
    case TTableParse::NoHeader:
      errors.push_back(file + ": shorter than the 4-byte last index");
      return false;
    case TTableParse::RecordsMissing:
      errors.push_back(file + ": " + std::to_string(image.size()) + " bytes, too short for the " +
                       std::to_string(info.records_claimed) + " records its last index claims");
      return false;
  }
  if (info.records_dropped > 0)
    warnings.push_back(file + ": " + std::to_string(info.records_dropped) +
                       " records beyond the table's " + std::to_string(table.capacity) +
                       " are left out");
  if (info.trailing_bytes > 0)
    warnings.push_back(file + ": " + std::to_string(info.trailing_bytes) +
                       " bytes after the last record are left out");

  // The caller's vector may already hold errors, so success means that none were added here.
  const size_t errors_before = errors.size();
  toml_text = "# " + std::string(table.stem) + ".dat, " + std::to_string(records.size()) +
              " records. Compile with velmor-tables.\n";
  // Without records there is no [[key]] header, so the key is written as an explicit empty array.
  if (records.empty()) toml_text += std::string(table.source_key) + " = []\n";
  for (size_t i = 0; i < records.size(); ++i) {
    const std::string where = file + ": record " + std::to_string(i);
    // Bytes the fields do not carry (filler, text after its zero) cannot come back.
    const uint8_t* original = image.data() + 4 + i * R::kSize;
    // Record i starts after the 4-byte last index: with a kSize of 20, record 2 begins at byte 44.
    const std::vector<uint8_t> again = recordBytes(records[i]);
    if (!std::equal(again.begin(), again.end(), original))
      warnings.push_back(where + ": bytes outside the fields are not zero and are left out");
    toml_text += "\n[[" + std::string(table.source_key) + "]]  # " + std::to_string(i) + "\n";
    TTomlRecordWriter writer(toml_text, where, errors);
    visitFields(records[i], writer);
  }
  return errors.size() == errors_before;
}

}  // namespace

bool decompileTable(const std::vector<uint8_t>& image, const std::string& file_name,
                    const TTableInfo& table, std::string& toml_text,
                    std::vector<std::string>& errors, std::vector<std::string>& warnings) {
  toml_text.clear();
  return withTableType(table.id, [&](auto type) {
    using R = typename decltype(type)::Record;
    return decompileRecords<R>(image, file_name, table, toml_text, errors, warnings);
  });
}
