/*
 * Turns the settings file into a TPlayerSettings record and back, with one table of keys driving
 * both directions. On the first call playerSettings() reads the file, settingsFromText() splits it
 * into lines and hands each value to its key's reader, and the result is cached for later calls.
 * The options code changes that cached record in place. savePlayerSettings() then reads the file
 * again, lets settingsText() put the record's values into it, and writes it back.
 * reloadPlayerSettings() empties the cache, so unsaved changes are lost.
 */
#include "platform/player_settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/settings.h"

namespace {

std::string_view trim(std::string_view s) { return trimSetting(s); }

// Takes off one matching pair of quotes and handles no escapes: "2x" in either kind of quote gives
// 2x, while mixed quotes stay. The size check keeps a lone quote from counting as both ends.
std::string_view unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

std::optional<int32_t> wholeNumber(std::string_view v, int32_t low, int32_t high) {
  int32_t n = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  // from_chars stops at the first character it cannot use, so the end check is what refuses "80%".
  // A number too large for int32_t arrives as an error code, not as a wrapped value.
  if (ec != std::errc() || end != v.data() + v.size() || n < low || n > high)
    return std::nullopt;
  return n;
}

// TOML's true and false; 1, yes, 0 and no too, which the look's setting has always taken.
std::optional<bool> truth(std::string_view v) {
  if (v == "true" || v == "1" || v == "yes") return true;
  if (v == "false" || v == "0" || v == "no") return false;
  return std::nullopt;
}

// A key name: printable ASCII, as the platform names keys.
bool keyName(std::string_view v) {
  if (v.empty() || v.size() > 20) return false;
  // Bytes above 0x7F fail whether char is signed (negative, so below ' ') or unsigned (above '~').
  for (const char c : v)
    if (c < ' ' || c > '~') return false;
  return true;
}

// One known key: how its value is read into the record (false for a value it cannot use),
// how it is written, and what the report says it should be.
struct TSettingKey {
  const char* name;
  const char* expected;
  // A reader that returns false must leave the record untouched, since the caller goes on using
  // it.
  std::function<bool(TPlayerSettings&, std::string_view)> read;
  std::function<std::string(const TPlayerSettings&)> write;
};

// Builds a reader for one integer field, with both bounds included. The lambda captures by value
// because it lives on in the key table after this call returns.
std::function<bool(TPlayerSettings&, std::string_view)> numberIn(int32_t TPlayerSettings::*f,
                                                                 int32_t low, int32_t high) {
  return [f, low, high](TPlayerSettings& s, std::string_view v) {
    const auto n = wholeNumber(v, low, high);
    if (n) s.*f = *n;
    return n.has_value();
  };
}

std::function<bool(TPlayerSettings&, std::string_view)> flag(bool TPlayerSettings::*f) {
  return [f](TPlayerSettings& s, std::string_view v) {
    const auto b = truth(v);
    if (b) s.*f = *b;
    return b.has_value();
  };
}

std::function<bool(TPlayerSettings&, std::string_view)> key(std::string TPlayerSettings::*f) {
  return [f](TPlayerSettings& s, std::string_view v) {
    if (!keyName(v)) return false;
    s.*f = std::string(v);
    return true;
  };
}

// Puts on the quotes that unquote() takes off when the file is next read; nothing inside is
// escaped.
std::string quotedValue(std::string_view v) { return "\"" + std::string(v) + "\""; }

// The table behind reading, writing and reporting: a new setting needs one entry here. Its order
// is the order in which missing keys are appended to the file. It is built once and never changed,
// so pointers to its entries stay valid and can be compared.
const std::vector<TSettingKey>& settingKeys() {
  static const std::vector<TSettingKey> keys{
      TSettingKey{"music_volume", "a whole number 0..100", numberIn(&TPlayerSettings::music_volume, 0, 100),
       [](const TPlayerSettings& s) { return std::to_string(s.music_volume); }},
      TSettingKey{"effects_volume", "a whole number 0..100",
       numberIn(&TPlayerSettings::effects_volume, 0, 100),
       [](const TPlayerSettings& s) { return std::to_string(s.effects_volume); }},
      TSettingKey{"mute", "true or false", flag(&TPlayerSettings::mute),
       [](const TPlayerSettings& s) { return std::string(s.mute ? "true" : "false"); }},
      TSettingKey{"raid_speed", "\"1x\", \"2x\", \"4x\" or \"results\"",
       [](TPlayerSettings& s, std::string_view v) {
         // Matching against raidSpeedName() keeps reading and writing on the same spellings.
         for (const TRaidSpeed r : {TRaidSpeed::Normal, TRaidSpeed::Double, TRaidSpeed::Quadruple,
                                    TRaidSpeed::ResultsOnly})
           if (v == raidSpeedName(r)) {
             s.raid_speed = r;
             return true;
           }
         return false;
       },
       [](const TPlayerSettings& s) { return quotedValue(raidSpeedName(s.raid_speed)); }},
      TSettingKey{"battle_speed", "\"1x\" or \"2x\"",
       [](TPlayerSettings& s, std::string_view v) {
         if (v != "1x" && v != "2x") return false;
         s.battle_speed = v == "2x" ? 2 : 1;
         return true;
       },
       [](const TPlayerSettings& s) { return quotedValue(s.battle_speed == 2 ? "2x" : "1x"); }},
      TSettingKey{"text", "\"timed\" or \"at_once\"",
       [](TPlayerSettings& s, std::string_view v) {
         if (v != "timed" && v != "at_once") return false;
         s.text_at_once = v == "at_once";
         return true;
       },
       [](const TPlayerSettings& s) { return quotedValue(s.text_at_once ? "at_once" : "timed"); }},
      TSettingKey{"autosave", "true or false", flag(&TPlayerSettings::autosave),
       [](const TPlayerSettings& s) { return std::string(s.autosave ? "true" : "false"); }},
      TSettingKey{"classic", "true or false", flag(&TPlayerSettings::classic),
       [](const TPlayerSettings& s) { return std::string(s.classic ? "true" : "false"); }},
      TSettingKey{"scale", "1, 2 or 3", numberIn(&TPlayerSettings::scale, 1, 3),
       [](const TPlayerSettings& s) { return std::to_string(s.scale); }},
      TSettingKey{"full_screen", "true or false", flag(&TPlayerSettings::full_screen),
       [](const TPlayerSettings& s) { return std::string(s.full_screen ? "true" : "false"); }},
      TSettingKey{"key_options", "a key's name", key(&TPlayerSettings::key_options),
       [](const TPlayerSettings& s) { return quotedValue(s.key_options); }},
      TSettingKey{"key_mute", "a key's name", key(&TPlayerSettings::key_mute),
       [](const TPlayerSettings& s) { return quotedValue(s.key_mute); }},
      TSettingKey{"key_hurry", "a key's name", key(&TPlayerSettings::key_hurry),
       [](const TPlayerSettings& s) { return quotedValue(s.key_hurry); }},
  };
  return keys;
}

// Keys that other parts of the game read for themselves; they are known, never rewritten.
constexpr std::array<std::string_view, 1> kPassedKeys{"soundfont"};

const TSettingKey* findKey(std::string_view name) {
  for (const TSettingKey& k : settingKeys())
    if (name == k.name) return &k;
  return nullptr;
}

// One line of the file taken apart: the key, or empty for a line that holds none.
struct TLine {
  // These views point into the text given to splitLine(), which must outlive them. With both flags
  // false the line has content but is no setting, and gets reported.
  std::string_view text, key, value;
  bool setting = false, blank = false;
};

// Example: `text = "timed" # slow` gives the key text and the value timed.
TLine splitLine(std::string_view raw) {
  TLine l;
  l.text = raw;
  std::string_view line = raw;
  // lines() cuts at '\n' only, so a CRLF file leaves its '\r' here.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const size_t hash = line.find('#');
  const std::string_view body = trim(hash == std::string_view::npos ? line : line.substr(0, hash));
  // A [table] header counts as blank, so keys below it are read just like those above it.
  if (body.empty() || (body.front() == '[' && body.back() == ']')) {
    l.blank = true;
    return l;
  }
  // The first '=' divides the line; later ones belong to the value, so `key_mute = "="` gives the
  // value =.
  const size_t eq = body.find('=');
  if (eq == std::string_view::npos) return l;
  l.key = trim(body.substr(0, eq));
  l.value = unquote(trim(body.substr(eq + 1)));
  l.setting = !l.key.empty();
  return l;
}

// A final newline adds no empty line: "a\n" gives one line, "a\n\nb" gives three. Empty lines in
// between must be kept, for the line numbers in reports and for writing the file back.
std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    out.push_back(text.substr(0, eol));
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
  }
  return out;
}

// For the report: bytes outside printable ASCII shown as \xNN, and no more than 40 of them.
std::string printable(std::string_view s) {
  std::string out;
  for (const char c : s.substr(0, 40)) {
    // Without the cast a negative char would widen to int and print as FFFFFFE3 instead of E3.
    const auto u = static_cast<unsigned char>(c);
    if (u >= ' ' && u <= '~') {
      out += c;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", u);
      out += hex;
    }
  }
  if (s.size() > 40) out += "...";
  return out;
}

// Empty until playerSettings() fills it, and again after reloadPlayerSettings().
std::optional<TPlayerSettings>& loaded() {
  static std::optional<TPlayerSettings> s;
  return s;
}

// A failed read looks like an empty file, so saving where no file exists yet writes just the known
// keys.
std::string readText(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (readFileBounded(path, kSettingsFileLimit, bytes) != TFileRead::Ok) return {};
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

std::string_view raidSpeedName(TRaidSpeed speed) {
  switch (speed) {
    case TRaidSpeed::Double:
      return "2x";
    case TRaidSpeed::Quadruple:
      return "4x";
    case TRaidSpeed::ResultsOnly:
      return "results";
    case TRaidSpeed::Normal:
      break;
  }
  return "1x";
}

// Starts from the defaults and applies the lines in order, so the last usable value of a repeated
// key wins: `scale = 1` followed by `scale = 3` gives 3. A null `report` silences the messages.
TPlayerSettings settingsFromText(std::string_view text, std::string* report) {
  TPlayerSettings s;
  const auto say = [report](const std::string& line) {
    if (report) *report += line + "\n";
  };
  // Blank and comment lines are counted too, so the number matches what an editor shows.
  int32_t number = 0;
  for (const std::string_view raw : lines(text)) {
    ++number;
    const TLine l = splitLine(raw);
    if (l.blank) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (!l.setting) {
      say(where + "\"" + printable(trim(l.text)) + "\" is no `key = value` setting; skipped");
      continue;
    }
    if (const TSettingKey* k = findKey(l.key)) {
      if (!k->read(s, l.value))
        say(where + std::string(l.key) + " = \"" + printable(l.value) + "\" is not " +
            k->expected + "; the default " + k->write(TPlayerSettings{}) + " stands");
      continue;
    }
    bool passed = false;
    for (const std::string_view p : kPassedKeys) passed = passed || l.key == p;
    if (!passed)
      say(where + "unknown key \"" + printable(l.key) + "\"; kept in the file, not used");
  }
  return s;
}

// With scale at 2, `scale = 1 # small` becomes `scale = 2  # small`, and known keys the text
// lacked follow at the end.
std::string settingsText(std::string_view old_text, const TPlayerSettings& s) {
  std::string out;
  std::vector<const TSettingKey*> written;
  for (const std::string_view raw : lines(old_text)) {
    const TLine l = splitLine(raw);
    const TSettingKey* k = l.setting ? findKey(l.key) : nullptr;
    // Copied byte for byte, '\r' included. The '\n' is added even when the last line had none, so
    // that an appended key starts on its own line.
    if (!k) {
      out.append(raw);
      out += '\n';
      continue;
    }
    // The value is replaced (in every line that sets it, so none can win over it on the next
    // start); a comment after it stays.
    const size_t hash = raw.find('#');
    out += std::string(k->name) + " = " + k->write(s);
    if (hash != std::string_view::npos) out += "  " + std::string(raw.substr(hash));
    // A comment copied from a CRLF line brings its '\r' along; dropping it ends each rewritten
    // line in a plain '\n', with or without a comment.
    if (!out.empty() && out.back() == '\r') out.pop_back();
    out += '\n';
    written.push_back(k);
  }
  // Comparing addresses works because findKey() returns pointers into this same table.
  for (const TSettingKey& k : settingKeys())
    if (std::find(written.begin(), written.end(), &k) == written.end())
      out += std::string(k.name) + " = " + k.write(s) + "\n";
  return out;
}

// The reference is to the cached record itself: changes through it take effect at once and are
// what the next save writes.
TPlayerSettings& playerSettings() {
  if (!loaded()) {
    const std::string path = settingsPath();
    std::vector<uint8_t> bytes;
    const TFileRead read =
        path.empty() ? TFileRead::Missing : readFileBounded(path, kSettingsFileLimit, bytes);
    // No file is the usual case: the defaults are the settings.
    if (read != TFileRead::Ok && read != TFileRead::Missing)
      std::fprintf(stderr, "velmor: %s: %s; the game keeps its default settings\n", path.c_str(),
                   fileReadText(read, kSettingsFileLimit).c_str());
    std::string report;
    // Cached even when the read failed, so the file is not tried again, nor its faults reported
    // again, on each call.
    loaded() = settingsFromText(std::string(bytes.begin(), bytes.end()), &report);
    size_t start = 0;
    while (start < report.size()) {
      // A newline is found each time, because settingsFromText() ends every report line with one.
      const size_t end = report.find('\n', start);
      std::fprintf(stderr, "velmor: %s: %s\n", path.c_str(),
                   report.substr(start, end - start).c_str());
      start = end + 1;
    }
  }
  return *loaded();
}

bool savePlayerSettings() {
  const std::string path = settingsPath();
  if (path.empty()) return false;
  // The folder's error is not looked at: if the folder is still missing, the write below fails and
  // gives the reason.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // Reading the file afresh keeps comments and unknown keys added since it was loaded; known keys
  // take the values in memory.
  const std::string text = settingsText(readText(path), playerSettings());
  std::string error;
  if (writeFileAtomic(path, std::vector<uint8_t>(text.begin(), text.end()), &error)) return true;
  std::fprintf(stderr, "velmor: the settings were not saved: %s\n", error.c_str());
  return false;
}

// Destroys the cached record, so references obtained earlier from playerSettings() must not be
// used afterwards.
void reloadPlayerSettings() { loaded().reset(); }
