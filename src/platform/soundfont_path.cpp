/*
 * Decides which soundfont the music is played with. gameSoundfont gathers the player's setting,
 * the SDL_SOUNDFONTS variable and the result of a disk search, and chooseSoundfont takes them in
 * that order. The search runs before the choice, even when the setting wins. An empty result means
 * that none of the three gave a font.
 */
#include "platform/soundfont_path.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/settings.h"

namespace fs = std::filesystem;

namespace {
// The error_code form gives false where the plain one would throw, as on a folder that may not be
// entered.
bool readableFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);  // follows links; a broken link is not a file
}
}  // namespace

std::string findSoundfont(const std::vector<std::string>& candidates, const std::string& folder) {
  for (const std::string& c : candidates)
    if (readableFile(c)) return c;
  std::vector<std::string> found;
  std::error_code ec;
  // A folder that cannot be opened sets ec and the loop never starts; increment(ec) is used
  // because ++ would throw on a failure midway.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string ext = it->path().extension().string();
    if ((ext == ".sf2" || ext == ".sf3") && readableFile(it->path()))
      found.push_back(it->path().string());
  }
  // Directory order is unspecified, so sorting keeps the choice the same from run to run.
  std::sort(found.begin(), found.end());
  return found.empty() ? std::string() : found.front();
}

const std::vector<std::string>& generalMidiCandidates() {
  static const std::vector<std::string> candidates = {
      "/usr/share/sounds/sf2/TimGM6mb.sf2", "/etc/alternatives/default-GM.sf2",
      "/usr/share/sounds/sf2/default-GM.sf2", "/etc/alternatives/default-GM.sf3",
      "/usr/share/sounds/sf2/default-GM.sf3"};
  return candidates;
}

std::string findGeneralMidiSoundfont() {
  return findSoundfont(generalMidiCandidates(), "/usr/share/sounds/sf2");
}

std::string chooseSoundfont(const std::optional<std::string>& setting,
                            const std::optional<std::string>& sdl_soundfonts,
                            const std::string& found) {
  if (setting && !setting->empty()) {
    if (readableFile(*setting)) return *setting;
    std::fprintf(stderr,
                 "velmor: sound: the soundfont setting \"%s\" is no file; it is passed over\n",
                 setting->c_str());
  }
  if (sdl_soundfonts && !sdl_soundfonts->empty()) return *sdl_soundfonts;
  return found;
}

std::string gameSoundfont() {
  const char* sdl = std::getenv("SDL_SOUNDFONTS");
  // A std::string must not be built from a null pointer, hence the test.
  const std::optional<std::string> sdl_value = sdl ? std::optional<std::string>(sdl) : std::nullopt;
  return chooseSoundfont(readSetting("soundfont"), sdl_value, findGeneralMidiSoundfont());
}
