/*
 * Compares, folds and searches CP932 text, walking it character by character so that only
 * single-byte letters lose their case.
 */
#include "scene/adv_lines.h"

#include "text/cp932.h"

namespace {
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool advSameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Folding a second byte would mix up characters: 0x83 0x41 and 0x83 0x61 differ only there. A
    // lead byte that ends the text is compared as a single byte.
    if (isLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
      continue;
    }
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  }
  return true;
}

std::string advFoldCase(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    if (isLeadByte(static_cast<unsigned char>(out[i]))) {
      ++i;
      continue;
    }
    out[i] = lowerAscii(out[i]);
  }
  return out;
}

int32_t advFindLine(const std::vector<std::string>& lines, std::string_view wanted) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (advSameText(lines[i], wanted)) return static_cast<int32_t>(i);
  return -1;
}
