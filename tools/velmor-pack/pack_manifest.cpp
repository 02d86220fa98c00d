/*
 * Turns the TOML text of a manifest into a TPackManifest and stops at the first problem with a
 * message carrying file and line. Loading reads the file under a size limit and passes its text to
 * the parser, which checks the top-level keys, then runs each [[entry]] table through a field
 * checker before comparing it with the entries accepted so far. The field checker derives the
 * wanted extension from the source and holds the entry's name to it. A failed parse can leave
 * earlier entries in the output, so the result counts only when true comes back.
 */
#include "velmor-pack/pack_manifest.h"

#include <toml++/toml.h>

#include <set>

#include "pack/pack_format.h"
#include "platform/files.h"
#include "text/cp932.h"

namespace {

// Folds A to Z only and ignores the locale, so ".PNG" and ".png" compare equal.
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string at(const std::string& path, int line) {
  return path + ":" + std::to_string(line) + ": ";
}

int lineOf(const toml::node& n) { return static_cast<int>(n.source().begin.line); }

// Reads one entry table; false with `error` set on the first problem.
bool readEntry(const toml::table& t, const std::string& path, TManifestEntry& e,
               std::string& error) {
  e.line = lineOf(t);
  static const std::set<std::string> known = {"number", "name", "source", "use",
                                              "size",   "key",  "status"};
  // Unknown keys are refused before anything is read. "size" and "key" may be left out in some
  // entries, so without this a misspelt one would be silently ignored.
  for (const auto& [k, v] : t) {
    if (!known.count(std::string(k.str()))) {
      error = at(path, lineOf(v)) + "unknown key \"" + std::string(k.str()) + "\"";
      return false;
    }
  }
  // A missing key has no line of its own, so the message points at the start of the entry.
  auto need = [&](const char* key) -> const toml::node* {
    const toml::node* n = t.get(key);
    if (!n) error = at(path, e.line) + "entry without \"" + key + "\"";
    return n;
  };
  auto text = [&](const char* key, std::string& out) {
    const toml::node* n = need(key);
    if (!n) return false;
    if (!n->is_string()) {
      error = at(path, lineOf(*n)) + "\"" + key + "\" must be a string";
      return false;
    }
    out = n->as_string()->get();
    return true;
  };
  const toml::node* num = need("number");
  if (!num) return false;
  if (!num->is_integer()) {
    error = at(path, lineOf(*num)) + "\"number\" must be an integer";
    return false;
  }
  e.number = static_cast<int>(num->as_integer()->get());
  if (!text("name", e.name_utf8) || !text("source", e.source) || !text("use", e.use) ||
      !text("status", e.status))
    return false;

  // The lookups of "name", "source" and "status" from here on are dereferenced without a null
  // test. That holds because the text() calls above have returned false for any that is absent.
  const int name_line = lineOf(*t.get("name"));
  if (!sjExact(e.name_utf8, e.name)) {
    error = at(path, name_line) + "name \"" + e.name_utf8 + "\" has characters CP932 lacks";
    return false;
  }
  // The limit counts CP932 bytes, not characters or UTF-8 bytes. Ten full-width kana plus ".bmp"
  // are 34 bytes in the manifest but 24 here, so they fit.
  if (e.name.empty() || e.name.size() > kPackNameField - 1) {
    error = at(path, name_line) + "name \"" + e.name_utf8 +
            "\" must be 1 to 31 bytes of CP932, is " + std::to_string(e.name.size());
    return false;
  }
  const std::string want = entryExtensionForSource(e.source);
  if (want.empty()) {
    error = at(path, lineOf(*t.get("source"))) + "source \"" + e.source + "\" has no extension";
    return false;
  }
  // The source "art/hero.svg" wants ".bmp": the name "HERO.BMP" passes, "hero.svg" does not.
  if (lower(packEntryExtension(e.name)) != want) {
    error = at(path, name_line) + "name \"" + e.name_utf8 + "\" must end in " + want +
            " for the source " + e.source;
    return false;
  }
  if (e.status != "final" && e.status != "draft") {
    error = at(path, lineOf(*t.get("status"))) + "status must be \"final\" or \"draft\", not \"" +
            e.status + "\"";
    return false;
  }
  // Decided by the wanted extension, so a ".bmp" source counts as a picture here too;
  // buildPackFromManifest turns it away later.
  const bool picture = want == ".bmp";
  if (const toml::node* size = t.get("size")) {
    const toml::array* a = size->as_array();
    // The order of these tests matters: each one guards the dereference or index used by the next.
    if (!a || a->size() != 2 || !(*a)[0].is_integer() || !(*a)[1].is_integer() ||
        (*a)[0].as_integer()->get() <= 0 || (*a)[1].as_integer()->get() <= 0) {
      error = at(path, lineOf(*size)) + "\"size\" must be [width, height] in pixels";
      return false;
    }
    e.width = static_cast<int>((*a)[0].as_integer()->get());
    e.height = static_cast<int>((*a)[1].as_integer()->get());
  } else if (picture) {
    error = at(path, e.line) + "picture entry without \"size\"";
    return false;
  }
  if (const toml::node* key = t.get("key")) {
    if (!key->is_boolean()) {
      error = at(path, lineOf(*key)) + "\"key\" must be true or false";
      return false;
    }
    e.white_key = key->as_boolean()->get();
  }
  if (!picture && (e.width || e.white_key)) {
    error = at(path, e.line) + "\"size\" and \"key\" belong to pictures only";
    return false;
  }
  return true;
}

}  // namespace

// The folder part is cut off first so that a dot in it is not taken for an extension: "v1.2/door"
// has none. The result is in lower case, and readEntry reports an empty one as an error.
std::string entryExtensionForSource(const std::string& source) {
  const size_t slash = source.rfind('/');
  const std::string ext =
      lower(packEntryExtension(slash == std::string::npos ? source : source.substr(slash + 1)));
  if (ext == ".svg" || ext == ".png") return ".bmp";
  if (ext == ".abc") return ".mid";
  if (ext == ".sox") return ".wav";
  return ext;
}

bool parsePackManifest(const std::string& text, const std::string& path, TPackManifest& out,
                       std::string& error) {
  // The numbering check below takes the size of the list as the next number, so a reused manifest
  // must start out empty.
  out = TPackManifest{};
  out.path = path;
  toml::table root;
  try {
    // toml++ reports syntax errors by throwing. They are turned into the same false and `error` as
    // every other problem.
    root = toml::parse(text, path);
  } catch (const toml::parse_error& err) {
    error = at(path, static_cast<int>(err.source().begin.line)) + std::string(err.description());
    return false;
  }
  for (const auto& [k, v] : root) {
    if (k.str() != "pack" && k.str() != "entry") {
      error = at(path, lineOf(v)) + "unknown key \"" + std::string(k.str()) + "\"";
      return false;
    }
  }
  const toml::node* pack = root.get("pack");
  if (!pack || !pack->is_string()) {
    error = at(path, 1) + "the manifest must name its pack: pack = \"name.dat\"";
    return false;
  }
  out.pack = pack->as_string()->get();
  out.pack_line = lineOf(*pack);
  const toml::node* entries = root.get("entry");
  // A single [entry] table is not an array, so it ends in the same error as a manifest without
  // entries.
  const toml::array* list = entries ? entries->as_array() : nullptr;
  if (!list || list->empty()) {
    error = at(path, out.pack_line) + "no [[entry]] tables";
    return false;
  }
  for (const toml::node& n : *list) {
    const toml::table* t = n.as_table();
    if (!t) {
      error = at(path, lineOf(n)) + "every entry must be a table";
      return false;
    }
    TManifestEntry e;
    if (!readEntry(*t, path, e, error)) return false;
    // The count of accepted entries is the next number, so one comparison catches gaps, repeats
    // and negative numbers: after 0 and 1, both 1 and 3 are refused because 2 is due. In a parsed
    // manifest an entry's number is therefore also its index.
    const int expected = static_cast<int>(out.entries.size());
    if (e.number != expected) {
      error = at(path, e.line) + "entry number " + std::to_string(e.number) +
              " out of order: entries are numbered 0, 1, 2... and the next is " +
              std::to_string(expected);
      return false;
    }
    // Tested before the append, so a full list refuses the next entry instead of growing past the
    // limit.
    if (out.entries.size() >= kPackMaxEntries) {
      error = at(path, e.line) + "a pack holds at most 50 entries";
      return false;
    }
    // Names are compared as CP932 bytes, so "A.bmp" and "a.bmp" count as two different names.
    for (const TManifestEntry& other : out.entries) {
      if (other.name == e.name) {
        error = at(path, e.line) + "name \"" + e.name_utf8 + "\" is already used by entry " +
                std::to_string(other.number);
        return false;
      }
    }
    out.entries.push_back(std::move(e));
  }
  return true;
}

bool loadPackManifest(const std::string& path, TPackManifest& out, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!readInputFile(path, kManifestFileLimit, bytes, error)) return false;
  return parsePackManifest(std::string(bytes.begin(), bytes.end()), path, out, error);
}

// The pointer leads into m.entries and goes stale when that vector changes or the manifest is
// destroyed. The search goes by `number` and does not rely on it matching the index.
const TManifestEntry* findManifestEntry(const TPackManifest& m, int n) {
  for (const TManifestEntry& e : m.entries)
    if (e.number == n) return &e;
  return nullptr;
}
