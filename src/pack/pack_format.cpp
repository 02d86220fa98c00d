/*
 * Translates between the bytes of a pack and its directory structures, and decides whether a
 * directory is usable. Parsing accepts any bytes and leaves judgement to packFault, which callers
 * run before they trust the count. buildPack goes the other way and writes the same slot layout
 * that parsePackDirectory reads.
 */
#include "pack/pack_format.h"

#include <cstdint>
#include <set>

#include "platform/le_bytes.h"

TPackDirectory parsePackDirectory(const uint8_t* bytes, size_t n) {
  // Zero-filled first, so the fixed offsets below stay readable however few bytes were passed in.
  std::array<uint8_t, kPackDirectorySize> dir{};
  for (size_t i = 0; i < n && i < dir.size(); ++i) dir[i] = bytes[i];
  TPackDirectory d;
  d.count = dir[0];
  for (size_t s = 0; s < kPackMaxEntries; ++s) {
    // Slot 2, for example, starts at 4 + 2 * 44 = 92, with its size at byte 124 and its offset at
    // 128.
    const uint8_t* slot = dir.data() + kPackDirectoryOffset + s * kPackSlotSize;
    d.slots[s].name = readFixedText(slot, kPackNameField);
    d.slots[s].size = readU32LE(slot + 32);
    d.slots[s].offset = readU32LE(slot + 36);
  }
  return d;
}

// With a count of 0, a file of 2204 bytes or fewer passes as an empty pack, while 2205 bytes is a
// fault.
TPackFault packFault(const TPackDirectory& dir, uint64_t file_size) {
  if (file_size > kPackFileLimit) return TPackFault::TooLarge;
  if (dir.count > kPackMaxEntries) return TPackFault::TooManyEntries;
  // What only a damaged directory (or a file that was never a pack) looks like.
  if (dir.count == 0 && file_size > kPackDirectorySize) return TPackFault::NoEntriesButData;
  return TPackFault::None;
}

std::string packFaultText(TPackFault fault, const TPackDirectory& dir, uint64_t file_size) {
  switch (fault) {
    case TPackFault::None:
      return {};
    case TPackFault::TooLarge:
      return "larger than the " + std::to_string(kPackFileLimit) + " bytes a pack may hold";
    case TPackFault::TooManyEntries:
      return "the directory claims " + std::to_string(dir.count) +
             " entries, a pack holds at most 50";
    case TPackFault::NoEntriesButData:
      return "the directory names no entry, yet " + std::to_string(file_size - kPackDirectorySize) +
             " bytes follow it";
  }
  return {};
}

// All checks come before the first write to out, so a refused build leaves it untouched.
bool buildPack(const std::vector<TPackEntry>& entries, std::vector<uint8_t>& out,
               std::string& error) {
  if (entries.size() > kPackMaxEntries) {
    error = "a pack holds at most 50 entries, got " + std::to_string(entries.size());
    return false;
  }
  // Sizes and offsets are 32-bit fields: check them all before the pack is put together.
  uint64_t total = kPackDirectorySize;
  std::set<std::string> names;
  for (size_t i = 0; i < entries.size(); ++i) {
    const TPackEntry& e = entries[i];
    const std::string at = "entry " + std::to_string(i) + ": ";
    if (e.name.size() > kPackNameField - 1) {
      error = at + "name longer than 31 bytes";
      return false;
    }
    // The game finds entries by number, but extraction writes them by name.
    if (!names.insert(e.name).second) {
      error = at + "its name is already the name of an earlier entry";
      return false;
    }
    if (e.data.size() > kPackEntryLimit) {
      error = at + std::to_string(e.data.size()) + " bytes, above the " +
              std::to_string(kPackEntryLimit) + " an entry may hold";
      return false;
    }
    total += e.data.size();
  }
  if (total > UINT32_MAX) {
    error = "the pack would be " + std::to_string(total) + " bytes; its offsets reach 4 GiB";
    return false;
  }
  out.assign(kPackDirectorySize, 0);
  out.reserve(static_cast<size_t>(total));
  out[0] = static_cast<uint8_t>(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    const TPackEntry& e = entries[i];
    uint8_t* slot = out.data() + kPackDirectoryOffset + i * kPackSlotSize;
    writeFixedText(slot, kPackNameField, e.name);
    writeU32LE(slot + 32, static_cast<uint32_t>(e.data.size()));
    // The current end of out is where this entry's data will start, so the slot must be filled
    // before the insert. Entries of 10 and 20 bytes get offsets 2204 and 2214. The insert may also
    // move the buffer, which is why slot is worked out anew each turn.
    writeU32LE(slot + 36, static_cast<uint32_t>(out.size()));
    out.insert(out.end(), e.data.begin(), e.data.end());
  }
  return true;
}

// "a.b.wav" gives ".wav". A byte search suits CP932, whose two-byte characters never contain the
// value of ".".
std::string packEntryExtension(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}
