/*
 * Looks up one named setting, first in the process environment and then in a small text file whose
 * path also comes from the environment. readSetting reads and parses that file again on each call
 * the environment does not answer, so an edit to the file shows at the next lookup and no state is
 * kept here. A file that cannot be used ends as an empty map, which callers meet as a setting that
 * is not there.
 */
#include "platform/settings.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/files.h"

// The result points into the caller's text and must not outlive it. The casts matter because
// isspace is undefined for a negative char.
std::string_view trimSetting(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

namespace {

std::string_view trim(std::string_view s) { return trimSetting(s); }

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::map<std::string, std::string> parseSettings(std::string_view text) {
  std::map<std::string, std::string> out;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    // On a last line without a newline eol is npos, and eol + 1 would wrap to 0 and parse the same
    // text forever; the empty view ends the loop.
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    const size_t hash = line.find('#');
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = trim(line.substr(0, eq));
    std::string_view value = trim(line.substr(eq + 1));
    if (key.empty()) continue;
    // The size test keeps a lone quote from counting as its own pair; "" becomes an empty value.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    // A key given twice keeps its last value.
    out[std::string(key)] = std::string(value);
  }
  return out;
}

std::string settingsPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative path is passed over in favour of HOME.
  if (xdg != nullptr && *xdg == '/') return std::string(xdg) + "/velmor/settings.toml";
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return {};
  return std::string(home) + "/.config/velmor/settings.toml";
}

std::map<std::string, std::string> readSettingsFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  const TFileRead read = readFileBounded(path, kSettingsFileLimit, bytes);
  if (read == TFileRead::Ok)
    return parseSettings(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // No file is the usual case: the defaults are the settings.
  if (read != TFileRead::Missing)
    std::fprintf(stderr, "velmor: %s: %s; the game keeps its default settings\n", path.c_str(),
                 fileReadText(read, kSettingsFileLimit).c_str());
  return {};
}

std::optional<std::string> readSetting(const std::string& key) {
  // The key "scale" is looked up as VELMOR_SCALE here but as "scale" in the file. A variable that
  // is set but empty still hides the file's value.
  if (const char* env = std::getenv(("VELMOR_" + upper(key)).c_str())) return std::string(env);
  const std::string path = settingsPath();
  if (path.empty()) return std::nullopt;
  const auto all = readSettingsFile(path);
  const auto it = all.find(key);
  if (it == all.end()) return std::nullopt;
  return it->second;
}

int windowScaleFrom(const std::optional<std::string>& value) {
  if (!value || value->empty() || *value == "1") return 1;
  if (*value == "2") return 2;
  if (*value == "3") return 3;
  std::fprintf(stderr, "velmor: scale \"%s\" is not 1, 2 or 3; the window keeps its size\n",
               value->c_str());
  return 1;
}

int windowScale() { return windowScaleFrom(readSetting("scale")); }
