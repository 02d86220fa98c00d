// velmor-lint: checks the game's data folder, and with --content the sources it is built
// from, against what the game's code expects. Every problem is printed as "place: problem";
// the exit code is 1 when there is any.
#include <cstdio>
#include <string>

#include "platform/files.h"
#include "velmor-lint/rule_set.h"

int main(int argc, char** argv) {
  ignoreFileSizeSignal();  // a file-size limit fails a write, never the process
  TLintInput in;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--content" && i + 1 < argc) {
      in.content_dir = argv[++i];
    } else if (in.data_dir.empty() && a.rfind("--", 0) != 0) {
      in.data_dir = a;
    } else {
      in.data_dir.clear();
      break;
    }
  }
  if (in.data_dir.empty()) {
    std::fputs("usage: velmor-lint DATA_DIR [--content CONTENT_DIR]\n", stderr);
    return 2;
  }
  const TLintReport report = runLint(in);
  for (const TLintIssue& i : report.issues()) std::fprintf(stderr, "%s\n", i.text().c_str());
  if (!report.empty()) {
    std::fprintf(stderr, "velmor-lint: %zu problem(s)\n", report.issues().size());
    return 1;
  }
  return 0;
}
