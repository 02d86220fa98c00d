#pragma once
// A pack manifest (content/<pack>.toml) lists every entry of one pack: its number, its name in
// the pack, the source it is made from, what the game uses it for, its pixel size and whether
// it is final art or a stand-in.
#include <cstdint>
#include <string>
#include <vector>

struct TManifestEntry {
  int number = 0;
  std::string name;       // CP932, as stored in the pack
  std::string name_utf8;  // as written in the manifest
  std::string source;     // relative to the content folder
  std::string use;
  int width = 0, height = 0;  // pictures only; 0 for sounds
  bool white_key = false;     // a sprite: pure white is transparent, edges are hard
  std::string status;         // "final" or "draft"
  int line = 0;               // where the entry begins in the manifest
};

struct TPackManifest {
  std::string path;  // the manifest file, for messages
  std::string pack;  // the pack's file name, e.g. "pic3.dat"
  int pack_line = 0;
  std::vector<TManifestEntry> entries;
};

// What a source turns into: the extension its entry name must carry.
// ".svg" and ".png" -> ".bmp", ".abc" -> ".mid", ".sox" -> ".wav", else the source's own.
std::string entryExtensionForSource(const std::string& source);

// Parses and checks a manifest. On failure `error` reads "file:line: what is wrong".
// A manifest names at most 50 entries in a few lines each.
inline constexpr uint64_t kManifestFileLimit = 1u << 20;
bool loadPackManifest(const std::string& path, TPackManifest& out, std::string& error);
// The same from text already in memory (path is used for messages only).
bool parsePackManifest(const std::string& text, const std::string& path, TPackManifest& out,
                       std::string& error);

// The manifest entry whose `number` is n, or nullptr.
const TManifestEntry* findManifestEntry(const TPackManifest& m, int n);
