/*
 * Shifts scene text to and from its stored form and cuts it into lines.
 */
#include "scene/adv_codec.h"

std::vector<uint8_t> advEncode(std::string_view text) {
  std::vector<uint8_t> out(text.begin(), text.end());
  // The cast wraps the sum at 256: 0xF0 is stored as 0x1D, and the subtraction in advDecode wraps
  // back to 0xF0.
  for (size_t i = 1; i < out.size(); ++i) out[i] = static_cast<uint8_t>(out[i] + kAdvByteShift);
  return out;
}

std::string advDecode(const std::vector<uint8_t>& stored) {
  std::string out(stored.begin(), stored.end());
  for (size_t i = 1; i < out.size(); ++i)
    out[i] = static_cast<char>(static_cast<uint8_t>(out[i]) - kAdvByteShift);
  return out;
}

std::vector<std::string> advSplitLines(std::string_view text) {
  const size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    // Stepping over the LF keeps a CR LF pair from counting as two breaks; "a\r\n\r\nb" gives "a",
    // "" and "b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}
