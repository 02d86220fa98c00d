#pragma once
// The operations of velmor-pack: build a pack from a manifest or from files, read one back,
// extract its entries. Every output goes through writeFileAtomic, so a failed run leaves the
// old file in place.
#include <string>
#include <vector>

#include "pack/pack_format.h"
#include "velmor-pack/pack_manifest.h"

struct TPackSources {
  std::string content_dir;   // where sources that need no rendering lie (PNG, MID, WAV...)
  std::string rendered_dir;  // where the build put the renders of SVG, ABC and sox sources
};

// The file an entry is packed from: SVG, ABC and sox sources are taken in their rendered form
// (same relative path, extension .png, .mid, .wav) under rendered_dir.
std::string builtSourcePath(const TManifestEntry& e, const TPackSources& where);

// Pictures are converted from PNG to 24-bit BMP (keyed sprites thresholded) and must have the
// manifest's size; sounds are stored as they are. Errors name the manifest line.
bool buildPackFromManifest(const TPackManifest& m, const TPackSources& where,
                           std::vector<uint8_t>& out, std::string& error);

// Each file becomes one entry, stored unchanged, named after the file (UTF-8 -> CP932).
bool buildPackFromFiles(const std::vector<std::string>& files, std::vector<uint8_t>& out,
                        std::string& error);

// Reads every entry of a pack, checking the directory against the bytes present.
bool readPackEntries(const std::vector<uint8_t>& bytes, const std::string& path,
                     std::vector<TPackEntry>& entries, std::string& error);
bool readPackFile(const std::string& path, std::vector<TPackEntry>& entries, std::string& error);

// The file name an entry is extracted to: its name in UTF-8. False for names that could
// leave the folder or are not valid text.
bool entryFileName(const TPackEntry& e, std::string& file_name, std::string& error);

// Writes entry `only` (or every entry when only < 0) into dir under its own name; the
// written paths are appended to `written` in entry order.
bool extractPack(const std::string& path, const std::string& dir, int only,
                 std::vector<std::string>& written, std::string& error);
