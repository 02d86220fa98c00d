/*
 * Turns a manifest or a list of files into pack bytes, and packs back into entries and files. Both
 * builders fill a list of TPackEntry, name and data, and hand it to buildPack in one go. Both
 * readers parse the directory, let packFault judge it, and then check each slot against the real
 * size before copying its bytes. Extraction reads the pack through readPackFile and passes each
 * name through entryFileName before making a path from it. The first failure ends an operation
 * with false and a message in error.
 */
#include "velmor-pack/pack_tool.h"

#include "platform/bmp_encode.h"
#include "platform/files.h"
#include "platform/le_bytes.h"
#include "text/cp932.h"
#include "velmor-pack/png_image.h"

namespace {

std::string at(const TPackManifest& m, const TManifestEntry& e) {
  return m.path + ":" + std::to_string(e.line) + ": ";
}

std::string withExtension(const std::string& path, const std::string& ext) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  // Only a dot in the last path component starts an extension. "a/b.svg" with ".png" gives
  // "a/b.png"; in "v1.2/tune" the dot at 2 lies before the slash at 4, so the extension is
  // appended.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ext;
  return path.substr(0, dot) + ext;
}

// The folder part is cut off first so that a dot in a folder's name is not taken for the
// extension. Only A..Z are lowered, which lets "TOWN.SVG" match ".svg".
std::string lowerExtension(const std::string& path) {
  const size_t slash = path.rfind('/');
  std::string ext = packEntryExtension(slash == std::string::npos ? path : path.substr(slash + 1));
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext;
}

std::string joinPath(const std::string& dir, const std::string& rel) {
  if (dir.empty()) return rel;
  return dir.back() == '/' ? dir + rel : dir + "/" + rel;
}

}  // namespace

// The relative folder is kept: "music/town.abc" with rendered_dir "out" is read from
// "out/music/town.mid". Sources that need no rendering keep their name and come from content_dir.
std::string builtSourcePath(const TManifestEntry& e, const TPackSources& where) {
  const std::string ext = lowerExtension(e.source);
  if (ext == ".svg") return joinPath(where.rendered_dir, withExtension(e.source, ".png"));
  if (ext == ".abc") return joinPath(where.rendered_dir, withExtension(e.source, ".mid"));
  if (ext == ".sox") return joinPath(where.rendered_dir, withExtension(e.source, ".wav"));
  return joinPath(where.content_dir, e.source);
}

bool buildPackFromManifest(const TPackManifest& m, const TPackSources& where,
                           std::vector<uint8_t>& out, std::string& error) {
  std::vector<TPackEntry> entries;
  for (const TManifestEntry& e : m.entries) {
    const std::string file = builtSourcePath(e, where);
    TPackEntry entry;
    entry.name = e.name;
    if (entryExtensionForSource(e.source) == ".bmp") {
      // Looks at the file to be read, not at the manifest's source: an SVG has already become
      // ".png" here, so what fails is a source such as ".bmp", which would also yield a ".bmp"
      // entry.
      if (lowerExtension(file) != ".png") {
        error = at(m, e) + "pictures are made from SVG or PNG sources, not " + e.source;
        return false;
      }
      TRgbaImage png;
      std::string why;
      if (!readPng(file, png, why)) {
        error = at(m, e) + why;
        return false;
      }
      // The manifest's size is a check, not a request: nothing is scaled, and a difference in
      // either direction stops the build.
      if (png.width != e.width || png.height != e.height) {
        error = at(m, e) + e.source + " is " + std::to_string(png.width) + " x " +
                std::to_string(png.height) + ", the manifest says " + std::to_string(e.width) +
                " x " + std::to_string(e.height);
        return false;
      }
      // Transparency has to be settled before encoding, as a 24-bit BMP has no alpha channel to
      // carry it.
      const TRgbImage pixels = packPixels(png, e.white_key);
      entry.data = encodeBmp24(pixels.width, pixels.height, pixels.rgb);
    } else if (!readInputFile(file, kPackEntryLimit, entry.data, error)) {
      // The reader's message knows nothing of the manifest, so the position of the entry is put in
      // front of it.
      error = at(m, e) + error;
      return false;
    }
    entries.push_back(std::move(entry));
  }
  std::string why;
  if (!buildPack(entries, out, why)) {
    error = m.path + ": " + why;
    return false;
  }
  return true;
}

bool buildPackFromFiles(const std::vector<std::string>& files, std::vector<uint8_t>& out,
                        std::string& error) {
  std::vector<TPackEntry> entries;
  for (const std::string& f : files) {
    TPackEntry e;
    const size_t slash = f.rfind('/');
    const std::string base = slash == std::string::npos ? f : f.substr(slash + 1);
    // Fills e.name as well as testing it. A name that cannot be converted exactly is refused,
    // since the pack would otherwise hold a different name.
    if (!sjExact(base, e.name)) {
      error = f + ": the file name has characters CP932 lacks";
      return false;
    }
    // Counts converted bytes, not characters, so it must follow sjExact: 16 kanji of two bytes
    // each make 32 bytes and are refused, 15 make 30 and fit.
    if (e.name.size() > kPackNameField - 1) {
      error = f + ": the file name is longer than 31 bytes of CP932";
      return false;
    }
    if (!readInputFile(f, kPackEntryLimit, e.data, error)) return false;
    entries.push_back(std::move(e));
  }
  if (!buildPack(entries, out, error)) return false;
  return true;
}

bool readPackEntries(const std::vector<uint8_t>& bytes, const std::string& path,
                     std::vector<TPackEntry>& entries, std::string& error) {
  entries.clear();
  // Comes before parsing, so that parsePackDirectory is given a full directory's worth of bytes.
  if (bytes.size() < kPackDirectorySize) {
    error = path + ": shorter than the 2204-byte directory of a pack";
    return false;
  }
  const TPackDirectory dir = parsePackDirectory(bytes.data(), bytes.size());
  if (const TPackFault fault = packFault(dir, bytes.size()); fault != TPackFault::None) {
    error = path + ": " + packFaultText(fault, dir, bytes.size());
    return false;
  }
  for (size_t i = 0; i < dir.count; ++i) {
    const TPackSlot& s = dir.slots[i];
    // The sum is made in 64 bits: 0xFFFFFFF0 + 0x20 is 0x100000010 here, but would wrap to 0x10 in
    // 32 bits and pass. An entry that ends exactly at the end of the file is accepted. The copy
    // below depends on this test.
    if (uint64_t{s.offset} + s.size > bytes.size()) {
      error = path + ": entry " + std::to_string(i) + " runs past the end of the file";
      return false;
    }
    TPackEntry e;
    e.name = s.name;
    e.data.assign(bytes.begin() + s.offset, bytes.begin() + s.offset + s.size);
    entries.push_back(std::move(e));
  }
  return true;
}

// On false, entries may still hold those read before the faulty one, so use the list only after
// true.
bool readPackFile(const std::string& path, std::vector<TPackEntry>& entries, std::string& error) {
  entries.clear();
  // The directory first, then each entry on its own: a pack is never read whole, so a huge or
  // sparse file costs only what its directory names.
  std::vector<uint8_t> head;
  if (const TFileRead r = readFileSpan(path, 0, kPackDirectorySize, head); r != TFileRead::Ok) {
    error = path + ": " + fileReadText(r);
    return false;
  }
  // An Ok read may bring fewer bytes than asked for, so the length needs its own test before
  // parsing.
  if (head.size() < kPackDirectorySize) {
    error = path + ": shorter than the 2204-byte directory of a pack";
    return false;
  }
  const TPackDirectory dir = parsePackDirectory(head.data(), head.size());
  const int64_t total = fileSize(path);
  if (const TPackFault fault = packFault(dir, total < 0 ? 0 : static_cast<uint64_t>(total));
      fault != TPackFault::None) {
    error = path + ": " + packFaultText(fault, dir, static_cast<uint64_t>(total));
    return false;
  }
  for (size_t i = 0; i < dir.count; ++i) {
    const TPackSlot& s = dir.slots[i];
    // The sign is tested before the cast: a negative total turned into uint64_t would be a huge
    // number that lets nearly any entry fit.
    if (total < 0 || uint64_t{s.offset} + s.size > static_cast<uint64_t>(total)) {
      error = path + ": entry " + std::to_string(i) + " runs past the end of the file";
      return false;
    }
    // Tested before the read, so a size claimed by the directory cannot ask for more memory than
    // the limit. The builders read their files under the same limit.
    if (s.size > kPackEntryLimit) {
      error = path + ": entry " + std::to_string(i) + " is " + std::to_string(s.size) +
              " bytes, above the " + std::to_string(kPackEntryLimit) + " an entry may hold";
      return false;
    }
    TPackEntry e;
    e.name = s.name;
    if (const TFileRead r = readFileSpan(path, s.offset, s.size, e.data);
        r != TFileRead::Ok || e.data.size() != s.size) {
      error = path + ": entry " + std::to_string(i) + " cannot be read";
      return false;
    }
    entries.push_back(std::move(e));
  }
  return true;
}

bool entryFileName(const TPackEntry& e, std::string& file_name, std::string& error) {
  if (!toUtf8Exact(e.name, file_name)) {
    error = "an entry name is not valid CP932 text";
    return false;
  }
  // Tested on the UTF-8 form, because the second byte of a CP932 character can be 0x5C, the code
  // of a backslash, and a search in the raw bytes would refuse good names. The explicit length 4
  // keeps the NUL in the set; without it the string would end there.
  if (file_name.empty() || file_name == "." || file_name == ".." ||
      file_name.find_first_of(std::string("/\\:\0", 4)) != std::string::npos) {
    error = "the entry name \"" + file_name + "\" is not a plain file name";
    return false;
  }
  return true;
}

bool extractPack(const std::string& path, const std::string& dir, int only,
                 std::vector<std::string>& written, std::string& error) {
  std::vector<TPackEntry> entries;
  if (!readPackFile(path, entries, error)) return false;
  // Valid numbers run from 0 to the count less one: with 3 entries, 3 is refused, and an empty
  // pack refuses even 0. A negative `only` passes and selects everything.
  if (only >= static_cast<int>(entries.size())) {
    error = path + ": no entry " + std::to_string(only) + " (the pack holds " +
            std::to_string(entries.size()) + ")";
    return false;
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    if (only >= 0 && static_cast<int>(i) != only) continue;
    std::string name;
    if (!entryFileName(entries[i], name, error)) {
      error = path + ": entry " + std::to_string(i) + ": " + error;
      return false;
    }
    const std::string target = joinPath(dir, name);
    // A failure stops the loop, but files from earlier rounds stay on disk and are listed in
    // written.
    if (!writeFileAtomic(target, entries[i].data, &error)) return false;
    written.push_back(target);
  }
  return true;
}
