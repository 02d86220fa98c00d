#pragma once
// What velmor-lint found: each problem with the place to fix it, a source line
// ("content/pic3.toml:88") or a data file and its entry ("data/pic3.dat: entry 15 (x.bmp)").
#include <string>
#include <vector>

struct TLintIssue {
  std::string where;
  std::string message;
  std::string text() const { return message.empty() ? where : where + ": " + message; }
};

class TLintReport {
 public:
  void atLine(const std::string& file, int line, const std::string& message) {
    issues_.push_back({file + ":" + std::to_string(line), message});
  }
  void atEntry(const std::string& file, int entry, const std::string& name,
               const std::string& message) {
    std::string where = file + ": entry " + std::to_string(entry);
    if (!name.empty()) where += " (" + name + ")";
    issues_.push_back({where, message});
  }
  void atFile(const std::string& file, const std::string& message) {
    issues_.push_back({file, message});
  }
  // A message that already names its place ("file:line: what"), as the tools' parsers give.
  void located(const std::string& text) { issues_.push_back({text, ""}); }
  const std::vector<TLintIssue>& issues() const { return issues_; }
  bool empty() const { return issues_.empty(); }

 private:
  std::vector<TLintIssue> issues_;
};
