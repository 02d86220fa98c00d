/*
 * Works out where an extracted entry is written, from the wanted target and the entry's stored
 * name. The extension is exchanged on the last part, then all parts are split again, and only that
 * second list is checked and joined.
 */
#include "pack/pack_target.h"

#include <vector>

#include "pack/pack_format.h"
#include "text/cp932.h"

namespace {

// Splits at "\" and "/" that are characters of their own, not the second byte of a
// two-byte character.
std::vector<std::string> splitPath(const std::string& s) {
  // Starting with one part keeps back() valid and makes a leading separator yield an empty first
  // part, which marks an absolute path further down.
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // In CP932 the byte 0x5C can be the second half of a character, as in 0x83 0x5C, so a pair is
    // copied whole.
    if (isLeadByte(c) && i + 1 < s.size()) {
      parts.back() += s.substr(i, 2);
      ++i;
    } else if (c == '\\' || c == '/') {
      parts.emplace_back();
    } else {
      parts.back() += static_cast<char>(c);
    }
  }
  return parts;
}

}  // namespace

bool packTargetPath(const std::string& target, const std::string& entry_name,
                    std::string& host_relative, std::string& why) {
  std::vector<std::string> parts = splitPath(target);
  std::string& file = parts.back();
  // Drops the first dot and up to three bytes after it: "pic.bmp" with an entry "x.wav" becomes
  // "pic.wav".
  if (const size_t dot = file.find('.'); dot != std::string::npos) file.erase(dot, 4);
  file += packEntryExtension(entry_name);
  // The entry's extension comes from the pack, so it is checked like the rest.
  std::vector<std::string> checked;
  for (const std::string& p : parts) {
    for (const std::string& q : splitPath(p)) checked.push_back(q);
  }
  for (const std::string& p : checked) {
    if (p.find(':') != std::string::npos) {
      why = "the target names a drive";
      return false;
    }
  }
  if (checked.size() > 1 && checked.front().empty()) {
    why = "the target is an absolute path";
    return false;
  }
  host_relative.clear();
  for (size_t i = 0; i < checked.size(); ++i) {
    const std::string& p = checked[i];
    if (p == "..") {
      why = "the target leaves the current folder";
      return false;
    }
    if (p.empty() || p == ".") {
      if (i + 1 == checked.size()) {
        why = "the target has no file name";
        return false;
      }
      // Empty and "." steps inside the path are left out, so "a//./b.bmp" becomes "a/b.bmp".
      continue;
    }
    if (!host_relative.empty()) host_relative += '/';
    host_relative += p;
  }
  return true;
}
