#include "scene/adv_source.h"

#include "scene/adv_codec.h"
#include "text/cp932.h"

namespace {

// Converts piece by piece between line breaks so that a fault names its line.
template <typename Convert>
bool convertLines(std::string_view in, std::string& out, std::string& error, Convert convert) {
  out.clear();
  size_t start = 0;
  int line = 1;
  // The test is <= so that an empty text, or one ending in a break, still gets a last round with
  // an empty piece.
  while (start <= in.size()) {
    size_t end = in.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = in.size();
    std::string piece;
    if (!convert(in.substr(start, end - start), piece)) {
      error = std::to_string(line) + ": " + piece;
      return false;
    }
    out += piece;
    if (end == in.size()) break;
    size_t next = end + 1;
    if (in[end] == '\r' && next < in.size() && in[next] == '\n') ++next;
    out.append(in.substr(end, next - end));
    start = next;
    ++line;
  }
  return true;
}

}  // namespace

bool advCompileSource(std::string_view utf8, std::vector<uint8_t>& stored, std::string& error) {
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);  // an editor's byte-order mark
  std::string cp932;
  const bool ok = convertLines(utf8, cp932, error, [](std::string_view piece, std::string& out) {
    if (piece.find('\0') != std::string_view::npos) {
      out = "a NUL byte would end the scene file here";
      return false;
    }
    if (!sjExact(piece, out)) {
      out = "a character has no CP932 form: " + std::string(piece);
      return false;
    }
    return true;
  });
  if (!ok) return false;
  // Written only once the whole text has converted, so a failed compile leaves stored as it was.
  stored = advEncode(cp932);
  return true;
}

bool advDecompile(const std::vector<uint8_t>& stored, std::string& utf8, std::string& error) {
  const std::string cp932 = advDecode(stored);
  return convertLines(cp932, utf8, error, [](std::string_view piece, std::string& out) {
    if (!toUtf8Exact(piece, out)) {
      out = "bytes that are not CP932 text (is this a scene file?)";
      return false;
    }
    return true;
  });
}
