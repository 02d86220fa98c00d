/*
 * Turns TOML text into the binary image of one table and collects many errors in one go instead of
 * stopping at the first. compileTableSource parses the text and picks the record type, then
 * compileRecords has visitFields walk each record with a TTomlRecordReader, which finds the values
 * by field name. A bad value is reported through TMessages and the walk goes on with zero or the
 * field's default. The image is built only when no message was counted, so such a filler never
 * reaches it.
 */
#include "table_compile.h"

#include <toml++/toml.h>

#include <limits>
#include <optional>
#include <set>

#include "state/table_image.h"
#include "state/table_ranges.h"
#include "text/cp932.h"

namespace {

// Keeps its own count because the caller's vector may already hold entries, so its size would not
// tell whether this source failed. Both references must outlive the object.
class TMessages {
 public:
  TMessages(const std::string& file, std::vector<std::string>& errors)
      : file_(file), errors_(errors) {}

  void at(const toml::node* node, const std::string& text) {
    const auto line = node ? node->source().begin.line : 0;
    // toml++ counts lines from 1, so 0 means that there is no position; it is printed as 1 to keep
    // the file:line form usable.
    errors_.push_back(file_ + ":" + std::to_string(line == 0 ? 1 : line) + ": " + text);
    ++count_;
  }
  size_t count() const { return count_; }

 private:
  const std::string& file_;
  std::vector<std::string>& errors_;
  size_t count_ = 0;
};

// Fills one record from one [[key]] table of the source, walking the record's field list.
class TTomlRecordReader {
 public:
  uint32_t base = 0;

  TTomlRecordReader(const toml::table& table, TMessages& messages)
      : table_(table), messages_(messages) {}

  // The overloads take their limits from the field's type, so the casts cannot cut off a value
  // read from the source. The offset is ignored, as the source goes by names.
  void scalar(const char* name, uint32_t, uint8_t& v) {
    v = static_cast<uint8_t>(integer(name, 0, 255));
  }
  void scalar(const char* name, uint32_t, int8_t& v) {
    v = static_cast<int8_t>(integer(name, -128, 127));
  }
  void scalar(const char* name, uint32_t, int32_t& v) {
    v = static_cast<int32_t>(
        integer(name, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  }

  // Each early return leaves s at its default after reporting the problem, except for a missing
  // key, which field has already reported.
  void text(const char* name, uint32_t, uint32_t width, std::string& s) {
    const toml::node* node = field(name);
    if (!node) return;
    const auto* str = node->as_string();
    if (!str) {
      messages_.at(node, std::string(name) + " must be a string");
      return;
    }
    std::string cp932;
    if (!sjExact(str->get(), cp932)) {
      messages_.at(node, std::string(name) + " holds a character that CP932 lacks");
      return;
    }
    // TOML can write a zero character as an escape, and in a zero-terminated field it would cut
    // the text short.
    if (cp932.find('\0') != std::string::npos) {
      messages_.at(node, std::string(name) + " holds a zero character");
      return;
    }
    // The field keeps its terminating zero, so width - 1 bytes of text fit.
    if (cp932.size() > width - 1) {
      messages_.at(node, std::string(name) + " is " + std::to_string(cp932.size()) +
                             " bytes in CP932; at most " + std::to_string(width - 1) + " fit");
      return;
    }
    s = cp932;
  }

  // Gaps in the record have no name in the source, so nothing is looked up or reported missing.
  void unused(uint32_t, uint32_t) {}

  // Switches the reader to list mode, in which integer takes array elements in turn instead of
  // looking up a name. The mode is set before the checks, so an absent or wrongly typed list still
  // supplies the pad value until endList.
  void beginList(const char* name, size_t count, const TListForm& form) {
    list_ = TList{};
    list_.active = true;
    list_.pad = form.pad;
    const toml::node* node = table_.get(name);
    visited_.insert(name);
    if (!node) {
      if (!form.optional) messages_.at(&table_, std::string("missing ") + name);
      return;
    }
    list_.array = node->as_array();
    if (!list_.array) {
      messages_.at(node, std::string(name) + " must be an array of numbers");
      return;
    }
    // A short list is allowed: with a count of 4 and a pad of -1, [7, 8] is read as 7, 8, -1, -1.
    // A long one is an error rather than being cut.
    if (list_.array->size() > count)
      messages_.at(node, std::string(name) + " holds " + std::to_string(list_.array->size()) +
                             " values; at most " + std::to_string(count) + " fit");
  }
  void endList() { list_ = TList{}; }

  void beginRecord(const char* name) {
    if (name)
      messages_.at(&table_, std::string("records inside records are not supported: ") + name);
  }
  void endRecord() {}

  // Keys that name no field of the record.
  void reportUnknownKeys() {
    // Has to run after visitFields, because visited_ holds the names that walk asked for; earlier,
    // each key would look unknown.
    for (const auto& [key, node] : table_)
      if (!visited_.count(std::string(key.str())))
        messages_.at(&node, "unknown key " + std::string(key.str()));
  }

 private:
  struct TList {
    bool active = false;
    const toml::array* array = nullptr;
    size_t next = 0;
    int32_t pad = 0;
  };

  const toml::node* field(const char* name) {
    visited_.insert(name);
    const toml::node* node = table_.get(name);
    // An absent key has no position of its own, so the message points at the record's table.
    if (!node) messages_.at(&table_, std::string("missing ") + name);
    return node;
  }

  int64_t integer(const char* name, int64_t lo, int64_t hi) {
    const toml::node* node;
    std::string what;
    if (list_.active) {
      if (!list_.array || list_.next >= list_.array->size()) {
        ++list_.next;
        return list_.pad;
      }
      // Moves on even if the element then proves bad, so the elements after it keep their places.
      node = list_.array->get(list_.next++);
      what = "a value";
    } else {
      node = field(name);
      if (!node) return 0;
      what = name;
    }
    // No conversion is made: 1.0 is a float in TOML and is refused even for a whole number.
    const auto* value = node->as_integer();
    if (!value) {
      messages_.at(node, what + " must be an integer");
      return 0;
    }
    const int64_t x = value->get();
    if (x < lo || x > hi) {
      messages_.at(node, what + " " + std::to_string(x) + " is outside " + std::to_string(lo) +
                             ".." + std::to_string(hi));
      return 0;
    }
    return x;
  }

  const toml::table& table_;
  TMessages& messages_;
  std::set<std::string> visited_;
  TList list_;
};

template <class R>
bool compileRecords(const toml::table& doc, const TTableInfo& table, TMessages& messages,
                    std::vector<uint8_t>& image) {
  // Stray top-level keys are reported without returning, so faults in the records show up in the
  // same run.
  for (const auto& [key, node] : doc)
    if (key.str() != table.source_key)
      messages.at(&node, "unknown key " + std::string(key.str()) + "; this table's records are [[" +
                             table.source_key + "]]");
  const toml::node* node = doc.get(table.source_key);
  if (!node) {
    messages.at(&doc, std::string("no records: expected [[") + table.source_key + "]] tables");
    return false;
  }
  const toml::array* array = node->as_array();
  if (!array) {
    messages.at(node, std::string(table.source_key) + " must be an array of tables");
    return false;
  }
  if (array->size() > table.capacity)
    messages.at(array->get(table.capacity), std::to_string(array->size()) +
                                                " records; the table holds at most " +
                                                std::to_string(table.capacity));
  std::vector<R> records(array->size());
  for (size_t i = 0; i < array->size(); ++i) {
    const toml::table* t = array->get(i)->as_table();
    if (!t) {
      messages.at(array->get(i), "record " + std::to_string(i) + " must be a table");
      continue;
    }
    TTomlRecordReader reader(*t, messages);
    visitFields(records[i], reader);
    reader.reportUnknownKeys();
    // What the game refuses at load is refused here, at the record's line.
    if (const std::optional<TRangeFault> fault = rangeFault(records[i])) {
      TRangeFault at = *fault;
      // rangeFault sees a single record, so the index within the table has to be filled in here.
      at.record = i;
      // Cuts an element's index off to find the key: "list[2]" is looked up as "list". Without a
      // bracket, find returns npos and the whole name is used.
      const toml::node* field = t->get(at.field.substr(0, at.field.find('[')));
      messages.at(field ? field : t, rangeFaultText(at) + "; the game refuses such a table");
    }
  }
  if (messages.count() > 0) return false;
  image = buildTableImage<R>(records);
  return true;
}

}  // namespace

bool compileTableSource(const std::string& toml_text, const std::string& source_name,
                        const TTableInfo& table, std::vector<uint8_t>& image,
                        std::vector<std::string>& errors) {
  image.clear();
  TMessages messages(source_name, errors);
  toml::table doc;
  try {
    doc = toml::parse(toml_text, source_name);
  } catch (const toml::parse_error& e) {
    // The parser gives up at its first syntax error, so this is the only message then; it carries
    // a column as well.
    errors.push_back(source_name + ":" + std::to_string(e.source().begin.line) + ":" +
                     std::to_string(e.source().begin.column) + ": " + std::string(e.description()));
    return false;
  }
  // Turns the table id known at run time into a record type known at compile time, which the
  // template needs.
  const bool ok = withTableType(table.id, [&](auto type) {
    using R = typename decltype(type)::Record;
    return compileRecords<R>(doc, table, messages, image);
  });
  if (!ok || messages.count() > 0) {
    image.clear();
    return false;
  }
  return true;
}
