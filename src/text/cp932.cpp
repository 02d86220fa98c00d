#include "text/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace {

// glibc's "CP932" is Microsoft's table: it round-trips the wave dash and the full-width tilde.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// One converter a direction for the life of the program: opening one looks the tables up anew,
// and texts are converted by the thousand a day (every drawn line, every dump).
iconv_t converterFor(const char* to) {
  static const iconv_t to_cp932 = iconv_open("CP932", "UTF-8");
  static const iconv_t to_utf8 = iconv_open("UTF-8", "CP932");
  return std::string_view(to) == "CP932" ? to_cp932 : to_utf8;
}

bool plainAscii(std::string_view in) {
  for (const char c : in)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool convert(const char* to, const char* from, std::string_view in, std::string& out,
             const char* replacement) {
  // Both tables leave the bytes below 0x80 as they are.
  if (plainAscii(in)) {
    out.assign(in);
    return true;
  }
  out.clear();
  iconv_t cd = converterFor(to);
  if (cd == kNoConverter) return false;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  bool exact = true;
  std::vector<char> buf(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t src_left = in.size();
  while (src_left > 0) {
    char* dst = buf.data();
    size_t dst_left = buf.size();
    size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
    out.append(buf.data(), static_cast<size_t>(dst - buf.data()));
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: skip one byte of input and mark the spot.
      exact = false;
      out += replacement;
      ++src;
      --src_left;
      // In UTF-8 input, skip the continuation bytes of the bad character too.
      if (std::string_view(from) == "UTF-8")
        while (src_left > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80) {
          ++src;
          --src_left;
        }
    }
  }
  return exact;
}

}  // namespace

bool sjExact(std::string_view utf8, std::string& out) {
  return convert("CP932", "UTF-8", utf8, out, "?");
}

bool toUtf8Exact(std::string_view cp932, std::string& out) {
  return convert("UTF-8", "CP932", cp932, out, "\xEF\xBF\xBD");
}

std::string sj(std::string_view utf8) {
  std::string out;
  sjExact(utf8, out);
  return out;
}

std::string toUtf8(std::string_view cp932) {
  std::string out;
  toUtf8Exact(cp932, out);
  return out;
}
