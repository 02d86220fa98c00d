#pragma once
// Sanitizer reports in a child's standard error. The child's other lines (every loader's
// refusals, the game's diagnostics) are noise to the tool that runs it; a report is a failure
// that must be seen, whatever the child's exit code says.
#include <cstddef>
#include <string>
#include <vector>

class TSanitizerReport {
 public:
  // Lines kept at most; a report longer than that is cut, the count still grows.
  static constexpr size_t kMaxLines = 400;
  // A line longer than this is cut before it is looked at.
  static constexpr size_t kMaxLineBytes = 4096;

  // One line of the child's standard error, without its line end.
  void feed(const std::string& line);
  // Every line of what fd holds from its current position to its end (a pipe until its writer
  // closes it), fed in turn; `pass_on` >= 0 gets each report line as it comes.
  void feedAll(int fd, int pass_on = -1);

  bool found() const { return reports_ > 0; }
  size_t reports() const { return reports_; }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  void keep(const std::string& line);

  std::vector<std::string> lines_;
  size_t reports_ = 0;
  bool inside_ = false;  // between a report's first line and its SUMMARY
  int pass_on_ = -1;
};
