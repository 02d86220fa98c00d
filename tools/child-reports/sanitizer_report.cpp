/*
 * Picks sanitizer reports out of a stream of text. feedAll cuts what it reads into lines for feed,
 * which counts a report at its heading and hands lines to keep until the SUMMARY line, itself
 * included. A heading met inside an open report counts as one more.
 */
#include "child-reports/sanitizer_report.h"

#include <unistd.h>

#include <cerrno>

namespace {

bool has(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

// The first line of a report: UBSan's "file:line:col: runtime error: ...", or the
// "==pid==ERROR: AddressSanitizer: ..." (LeakSanitizer, ...) heading.
bool reportStart(const std::string& line) {
  return has(line, "runtime error:") || (has(line, "ERROR: ") && has(line, "Sanitizer")) ||
         (has(line, "WARNING: ") && has(line, "Sanitizer"));
}

}  // namespace

void TSanitizerReport::feed(const std::string& line) {
  if (reportStart(line)) {
    ++reports_;
    inside_ = true;
  }
  if (!inside_) return;
  keep(line);
  if (line.rfind("SUMMARY: ", 0) == 0) inside_ = false;
}

void TSanitizerReport::keep(const std::string& line) {
  if (pass_on_ >= 0) {
    const std::string out = line + "\n";
    size_t done = 0;
    while (done < out.size()) {
      const ssize_t n = ::write(pass_on_, out.data() + done, out.size() - done);
      if (n < 0 && errno == EINTR) continue;
      // A failed write gives up passing on this line, but it is still stored below.
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
  }
  // The cap limits storage only; lines past it have already been passed on.
  if (lines_.size() < kMaxLines) lines_.push_back(line);
}

void TSanitizerReport::feedAll(int fd, int pass_on) {
  pass_on_ = pass_on;
  std::string line;
  char buf[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      if (buf[i] == '\n') {
        feed(line);
        line.clear();
      } else if (line.size() < kMaxLineBytes) {
        line.push_back(buf[i]);
      }
    }
  }
  // A child that dies in the middle of a line leaves it without a line end.
  if (!line.empty()) feed(line);
  pass_on_ = -1;
}
