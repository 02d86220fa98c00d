/*
 * Turns the arguments after "saves" into campaign options, runs the campaign and prints its
 * failures and summary. The result is 2 for a command line it cannot use, 1 for a failed case or a
 * temporary folder that cannot be made, and 0 otherwise. Saves and options may be mixed in any
 * order.
 */
#include "velmor-fuzz/save_campaign_main.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "velmor-fuzz/save_campaign.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: velmor-fuzz saves [--seed N] [--cases N] [--jobs N] [--timeout S] [--runner BIN]\n"
    "                         [--data DIR] [--dir FOLDER] [--as-is] SAVE...\n";

// Linux keeps a link to the running program here, so the default paths do not depend on the
// working folder unless the link cannot be read.
fs::path selfFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : self.parent_path();
}

// The whole text must be digits strtoull can use: "12x" stops at the x and is refused. Empty text
// needs its own test, since there the end is reached at once.
bool number(const std::string& text, uint64_t& out) {
  char* end = nullptr;
  out = std::strtoull(text.c_str(), &end, 10);
  return !text.empty() && *end == '\0';
}

}  // namespace

int saveCampaignCommand(int argc, char** argv) {
  TSaveCampaignOptions o;
  o.runner_bin = (selfFolder() / "velmor-run").string();
  // For a program in /a/build this gives /a/game/data.
  o.data_dir = (selfFolder().parent_path() / "game" / "data").string();
  std::string dir;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--", 0) != 0) {
      o.saves.push_back(a);
      continue;
    }
    if (a == "--as-is") {  // play the saves unmutated: a failed mutant played again
      o.identity = true;
      continue;
    }
    if (i + 1 >= argc) return std::fprintf(stderr, "%s", kUsage), 2;
    const std::string v = argv[++i];
    // Filled by number() halfway down the chain: the branches above it take text, those below it
    // use n.
    uint64_t n = 0;
    if (a == "--runner") {
      o.runner_bin = v;
    } else if (a == "--data") {
      o.data_dir = v;
    } else if (a == "--dir") {
      dir = v;
    } else if (!number(v, n)) {
      return std::fprintf(stderr, "velmor-fuzz: %s needs a number, not '%s'\n%s", a.c_str(),
                          v.c_str(), kUsage),
             2;
    } else if (a == "--seed") {
      o.seed = n;
    } else if (a == "--cases") {
      o.cases = n;
    } else if (a == "--jobs") {
      // Limited before the narrowing, so a huge value cannot wrap: 100 becomes 64.
      o.jobs = static_cast<int32_t>(std::min<uint64_t>(n, 64));
    } else if (a == "--timeout") {
      o.timeout_s = static_cast<int32_t>(std::min<uint64_t>(n, 3600));
    } else {
      return std::fprintf(stderr, "velmor-fuzz: unknown option %s\n%s", a.c_str(), kUsage), 2;
    }
  }
  if (o.saves.empty()) return std::fprintf(stderr, "%s", kUsage), 2;
  const bool own = dir.empty();
  if (own) {
    std::string tmpl = (fs::temp_directory_path() / "velmor-fuzz-saves-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) return 1;
    dir = tmpl;
  }
  o.scratch = dir;
  const TSaveCampaignReport r = runSaveCampaign(o);
  for (const std::string& f : r.failures) std::fprintf(stderr, "%s\n", f.c_str());
  std::printf("%s\n", saveCampaignSummary(r, o.seed).c_str());
  // The failed mutants stay in the folder for a replay.
  std::error_code ec;
  // Only a folder made here is removed; one given with --dir stays.
  if (own && r.failures.empty()) fs::remove_all(dir, ec);
  if (!r.failures.empty()) std::fprintf(stderr, "the failed mutants are in %s\n", dir.c_str());
  return r.failures.empty() ? 0 : 1;
}
