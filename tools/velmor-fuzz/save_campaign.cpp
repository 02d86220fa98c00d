/*
 * Runs each case in a forked child and adds up the results in the parent. run loads the saves and
 * keeps up to the asked number of workers going: start prepares a game folder and forks, playCase
 * plays in the child, and reap notices an end or a timeout and passes the worker to finish. The
 * two sides share no memory after the fork, so the result travels through the case folder, as
 * result.txt and the sanitizers' report files. finish must read that folder before it removes it.
 */
#include "velmor-fuzz/save_campaign.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "platform/files.h"
#include "velmor-fuzz/save_mutants.h"
#include "velmor-fuzz/save_play.h"

namespace fs = std::filesystem;

namespace {

using TClock = std::chrono::steady_clock;

// What the parent remembers of a running child, filed under its pid. The steady clock keeps a
// change of the system time from faking a hang.
struct TWorker {
  uint64_t index = 0;
  fs::path folder;
  TClock::time_point started;
};

std::string caseName(uint64_t seed, uint64_t i) {
  return "seed " + std::to_string(seed) + " case " + std::to_string(i);
}

// The sanitizers of the runner write their reports here instead of on its standard error.
void logSanitizersTo(const fs::path& folder) {
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
    // Options already set are kept in front: "a=1" becomes "a=1:log_path=...". This runs after the
    // fork, so the parent's environment stays as it was.
    const char* old = std::getenv(name);
    std::string v = old ? std::string(old) + ":" : std::string();
    v += "log_path=" + (folder / "sanitizer").string();
    ::setenv(name, v.c_str(), 1);
  }
}

// Runs in the forked worker: plays the case and leaves its result in the folder.
[[noreturn]] void playCase(const TSaveCampaignOptions& o, const fs::path& folder, uint64_t seed) {
  ::setpgid(0, 0);
  // Must come before playSave, since the runner takes its environment from this process when it
  // starts.
  logSanitizersTo(folder);
  const TSavePlay p = playSave(o.runner_bin, folder.string(), seed);
  std::ofstream out(folder / "result.txt");
  // The five flags print as digits with nothing between them: "11010" means information, battle
  // and raid, but no construction and no month. finish counts them by position, so both places
  // must keep the same order.
  out << (p.failure.empty() ? p.outcome : "failure") << "\n"
      << p.information << p.battle << p.construction << p.raid << p.month << "\n"
      << p.failure << "\n";
  // _exit runs no destructors, so without this close the buffered result could be lost.
  out.close();
  ::_exit(0);
}

std::string firstLines(const fs::path& file, int n) {
  std::ifstream in(file);
  std::string line, text;
  for (int i = 0; i < n && std::getline(in, line); ++i) text += (i ? " | " : "") + line;
  return text;
}

class TSaveCampaign {
 public:
  // Options and report are held by reference and must outlive the campaign object.
  TSaveCampaign(const TSaveCampaignOptions& o, TSaveCampaignReport& r) : o_(o), r_(r) {}

  void run() {
    for (const std::string& s : o_.saves) {
      std::vector<uint8_t> bytes;
      // One unreadable save ends the campaign before any case starts.
      if (!readWholeFile(s, bytes)) return fail("the save " + s + " cannot be read");
      bases_.push_back(std::move(bytes));
    }
    if (bases_.empty()) return fail("no save to mutate");
    uint64_t next = 0;
    // Goes on after the last start until every worker is collected. A jobs value of zero or less
    // counts as one.
    while (next < o_.cases || !workers_.empty()) {
      while (next < o_.cases && static_cast<int32_t>(workers_.size()) < std::max(1, o_.jobs))
        start(next++);
      reap();
    }
  }

 private:
  void fail(const std::string& line) { r_.failures.push_back(line); }

  void start(uint64_t i) {
    const fs::path folder = fs::path(o_.scratch) / ("case-" + std::to_string(i));
    std::error_code ec;
    // A folder left by an earlier run in the same scratch place could hold an old result.txt,
    // which finish would take for this case's.
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    fs::create_directory_symlink(fs::absolute(o_.data_dir), folder / "data", ec);
    // Seed and case number alone fix the random stream: seed 1 case 5 uses 1000008. The saves take
    // turns, so with three of them case 7 mutates the one at index 1.
    TFuzzInputs in(o_.seed * 1000003 + i);
    const std::vector<uint8_t>& base = bases_[i % bases_.size()];
    const std::vector<uint8_t> mutant = o_.identity ? base : mutateSave(base, in);
    std::string error;
    // ec holds the result of the link, the last of the three calls, which also fails when the
    // folder is missing. A case that stops here is listed as a failure but not added to cases.
    if (ec || !writeFileAtomic((folder / "save0.dat").string(), mutant, &error))
      return fail(caseName(o_.seed, i) + ": cannot set up " + folder.string() + " " + error);
    const pid_t pid = ::fork();
    if (pid < 0) return fail(caseName(o_.seed, i) + ": cannot fork");
    // Parent and child both set the process group, so it exists whichever of them runs first, and
    // a kill by group reaches the runner too.
    if (pid == 0) playCase(o_, folder, o_.seed * 7919 + i);
    ::setpgid(pid, pid);
    workers_[pid] = {i, folder, TClock::now()};
  }

  void reap() {
    bool any = false;
    for (auto it = workers_.begin(); it != workers_.end();) {
      int status = 0;
      // WNOHANG makes this a look, not a wait: 0 means the child still runs, so one slow case does
      // not hold up the others.
      const pid_t got = ::waitpid(it->first, &status, WNOHANG);
      if (got == 0) {
        // The negative pid kills the worker and its runner together; the blocking waitpid then
        // collects the killed child.
        if (TClock::now() - it->second.started > std::chrono::seconds(o_.timeout_s)) {
          ::kill(-it->first, SIGKILL);
          ::waitpid(it->first, &status, 0);
          finish(it->second, "a hang: no end after " + std::to_string(o_.timeout_s) + " s");
          it = workers_.erase(it);
          any = true;
          continue;
        }
        ++it;
        continue;
      }
      // The worker is gone; a runner it left behind goes with its group.
      ::kill(-it->first, SIGKILL);
      finish(it->second, {});
      it = workers_.erase(it);
      any = true;
    }
    // Sleeps only when no worker ended, so that a free place is filled at once.
    if (!any) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }

  void finish(const TWorker& w, const std::string& hang) {
    ++r_.cases;
    std::string failure = hang;
    std::ifstream in(w.folder / "result.txt");
    std::string outcome, reached, why;
    std::getline(in, outcome);
    std::getline(in, reached);
    std::getline(in, why);
    // A hang outranks the rest; a worker that died before writing shows up here as an empty
    // outcome.
    if (failure.empty() && outcome.empty()) failure = "the worker left no result";
    if (failure.empty() && outcome == "failure") failure = why;
    std::error_code ec;
    // Matched by the start of the name, because the sanitizers add the process number to log_path.
    // A report goes in front of any other failure text and turns even a finished play into a
    // failure.
    for (const auto& e : fs::directory_iterator(w.folder, ec))
      if (e.path().filename().string().rfind("sanitizer", 0) == 0)
        failure = "sanitizer report: " + firstLines(e.path(), 4) +
                  (failure.empty() ? "" : "; " + failure);
    // Failed cases count here too, as long as their result was written. Without a full set of
    // digits nothing is added.
    if (reached.size() == 5) {
      r_.information += reached[0] == '1';
      r_.battles += reached[1] == '1';
      r_.constructions += reached[2] == '1';
      r_.raids += reached[3] == '1';
      r_.months += reached[4] == '1';
    }
    if (!failure.empty()) {
      // The mutant stays beside the scratch folder's other failures for a replay.
      fs::copy_file(w.folder / "save0.dat",
                    fs::path(o_.scratch) / ("failed-" + std::to_string(w.index) + ".sav"),
                    fs::copy_options::overwrite_existing, ec);
      fail(caseName(o_.seed, w.index) + ": " + failure);
    } else if (outcome == "played") {
      ++r_.played;
    } else if (outcome == "refused") {
      ++r_.refused;
    } else if (outcome == "game_over") {
      ++r_.game_over;
    } else {
      ++r_.shop_closed;
    }
    // Has to follow the copy of save0.dat above, which takes the failed mutant out of this folder.
    fs::remove_all(w.folder, ec);
    // A long campaign says how it stands now and then, so a run cut short still has numbers.
    if (r_.cases % 250 == 0) std::fprintf(stderr, "%s\n", saveCampaignSummary(r_, o_.seed).c_str());
  }

  const TSaveCampaignOptions& o_;
  TSaveCampaignReport& r_;
  std::vector<std::vector<uint8_t>> bases_;
  std::map<pid_t, TWorker> workers_;
};

}  // namespace

TSaveCampaignReport runSaveCampaign(const TSaveCampaignOptions& options) {
  TSaveCampaignReport r;
  TSaveCampaign(options, r).run();
  return r;
}

std::string saveCampaignSummary(const TSaveCampaignReport& r, uint64_t seed) {
  std::ostringstream s;
  s << r.cases << " mutated saves: " << r.played << " played through a month, " << r.refused
    << " refused, " << r.game_over << " game over, " << r.shop_closed << " shop kept shut; "
    << r.information << " on the information screens, " << r.battles << " battles, "
    << r.constructions << " in construction, " << r.raids << " with a raid, " << r.months
    << " months; " << r.failures.size() << " failed (seed " << seed << ")";
  return s.str();
}
