/*
 * Brings in script text under fixed size limits: whole from a file, or line by line from a stream.
 */
#include "script_file.h"

#include <vector>

#include "platform/files.h"

bool loadScriptFile(const std::string& path, std::istringstream& in, std::string& why) {
  std::vector<uint8_t> bytes;
  switch (const TFileRead read = readFileBounded(path, kScriptFileLimit, bytes)) {
    case TFileRead::Ok:
      in.str(std::string(bytes.begin(), bytes.end()));
      return true;
    case TFileRead::Missing:
      why = "cannot open " + path + ": no such file";
      return false;
    case TFileRead::NotRegular:
      why = path + " is not a regular file";
      return false;
    case TFileRead::TooLarge:
      why = path + " is larger than the " + std::to_string(kScriptFileLimit) +
            " bytes a script may hold";
      return false;
    case TFileRead::Failed:
      why = path + " " + fileReadText(read);
      return false;
  }
  return false;
}

TScriptLineRead readScriptLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buf = in.rdbuf();
  for (;;) {
    const int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      // Reading straight from the buffer leaves the stream's state alone, so the end is marked by
      // hand.
      in.setstate(std::ios::eofbit);
      // A last line without a line end still counts; the next call finds nothing and returns End.
      return line.empty() ? TScriptLineRead::End : TScriptLineRead::Line;
    }
    if (c == '\n') return TScriptLineRead::Line;
    // Tested after the line end: 8192 bytes and then '\n' pass, a further byte does not.
    if (line.size() == kScriptLineLimit) return TScriptLineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
}
