#pragma once
// The pack container shared by every picture and sound pack, and by velmor-pack:
// byte 0 the entry count, a 50-slot directory of 44-byte slots from offset 4, entry data
// anywhere after offset 2204.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr size_t kPackMaxEntries = 50;
inline constexpr size_t kPackSlotSize = 44;
inline constexpr size_t kPackDirectoryOffset = 4;
inline constexpr size_t kPackDirectorySize = kPackDirectoryOffset + kPackMaxEntries * kPackSlotSize;
inline constexpr size_t kPackNameField = 32;  // at most 31 bytes of CP932 and a zero
static_assert(kPackDirectorySize == 2204);
// The largest entry read: a full-screen picture is 1.5 MB, so anything this large is no
// picture or sound of the game, and is refused before memory is taken for it.
inline constexpr uint32_t kPackEntryLimit = 64u << 20;

// No pack of ours is larger than a full directory of the largest entries; a larger file is not
// read at all (a 200 GB sparse file would otherwise pass for an empty pack).
inline constexpr uint64_t kPackFileLimit =
    kPackDirectorySize + uint64_t{kPackMaxEntries} * kPackEntryLimit;

struct TPackSlot {
  std::string name;  // CP932, at most 31 bytes
  uint32_t size = 0;
  uint32_t offset = 0;
};

struct TPackDirectory {
  uint8_t count = 0;  // as stored; may exceed 50 in a bad file
  std::array<TPackSlot, kPackMaxEntries> slots{};
};

// Parses the first 2204 bytes of a pack; bytes missing from a short file count as zero.
TPackDirectory parsePackDirectory(const uint8_t* bytes, size_t n);

struct TPackEntry {
  std::string name;  // CP932
  std::vector<uint8_t> data;
};

// What makes a whole pack unusable, before any entry is looked at. A file shorter than its
// directory is not among them: the game reads the missing bytes as zero.
enum class TPackFault : uint8_t { None, TooLarge, TooManyEntries, NoEntriesButData };
TPackFault packFault(const TPackDirectory& dir, uint64_t file_size);
// For stderr and the tools: "the directory claims 60 entries, a pack holds at most 50", ...
std::string packFaultText(TPackFault fault, const TPackDirectory& dir, uint64_t file_size);

// Builds a whole pack file in entry order. False (with `error` set) for more than 50 entries
// or a name longer than 31 bytes.
bool buildPack(const std::vector<TPackEntry>& entries, std::vector<uint8_t>& out,
               std::string& error);

// The extension of an entry name, from its last "." on (dot included); empty when none.
std::string packEntryExtension(const std::string& name);
