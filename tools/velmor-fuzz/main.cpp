// velmor-fuzz: a long seeded fuzzing run of every loader.
//   velmor-fuzz [--seed N] [--cases N] [--dir FOLDER]
//   velmor-fuzz saves ... SAVE...   mutated real saves played in the runner (save_campaign_main.h)
// Cases are per loader; the scratch folder (a new one under the temporary folder by default)
// is removed at the end. Exit code 1 when any case failed (each failure names its seed), when
// a sanitizer reported anything (its report is passed on) or when the campaign crashed.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "child-reports/watched_child.h"
#include "platform/files.h"
#include "velmor-fuzz/fuzz_loaders.h"
#include "velmor-fuzz/save_campaign_main.h"

int main(int argc, char** argv) {
  ignoreFileSizeSignal();  // a file-size limit fails a write, never the process
  if (argc > 1 && std::string(argv[1]) == "saves") return saveCampaignCommand(argc, argv);
  uint64_t seed = 1, cases = 1000000;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) {
      std::fprintf(stderr, "usage: velmor-fuzz [--seed N] [--cases N] [--dir FOLDER]\n");
      return 2;
    }
    const std::string v = argv[++i];
    if (a == "--seed")
      seed = std::strtoull(v.c_str(), nullptr, 10);
    else if (a == "--cases")
      cases = std::strtoull(v.c_str(), nullptr, 10);
    else if (a == "--dir")
      dir = v;
    else
      return 2;
  }
  const bool own = dir.empty();
  if (own) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velmor-fuzz-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) return 1;
    dir = tmpl;
  }
  // The loaders say on stderr why they refuse each case; millions of those lines say nothing,
  // but a sanitizer report among them is a failure: the campaign runs in a watched child.
  const int code = runWatched("velmor-fuzz", [&](int real_stderr) {
    const TFuzzReport r = fuzzLoaders(seed, cases, dir);
    ::dup2(real_stderr, 2);
    for (const std::string& f : r.failures) std::fprintf(stderr, "%s\n", f.c_str());
    std::printf("%llu cases, %llu accepted, %zu failed (seed %llu)\n",
                static_cast<unsigned long long>(r.cases),
                static_cast<unsigned long long>(r.accepted), r.failures.size(),
                static_cast<unsigned long long>(seed));
    return r.failures.empty() ? 0 : 1;
  });
  if (own) std::filesystem::remove_all(dir);
  return code;
}
