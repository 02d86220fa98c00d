/*
 * Walks the command line left to right and fills a TAutoplayArgs, checking numbers as it goes.
 * Apart from the lone flag --trace, each option takes the next argument as its value. The first
 * bad argument stops the walk with a message in why; options already read stay in args, and a
 * repeated option keeps its last value.
 */
#include "autoplay_args.h"

#include <cstdlib>

namespace {

// Digits only: strtoull alone would also take leading spaces and a sign, turning "-1" into a huge
// number. Past 64 bits it returns the largest value, which the upper limits below still refuse.
bool number(const std::string& s, uint64_t& n) {
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
  n = std::strtoull(s.c_str(), nullptr, 10);
  return true;
}

// Splits at the first dash: "3-7" gives 3 and 7, "5" gives 5 and 5. "7-3", "3-" and "1-2-3" are
// refused.
bool seeds(const std::string& s, TAutoplayArgs& args) {
  const size_t dash = s.find('-');
  if (dash == std::string::npos) {
    if (!number(s, args.first_seed)) return false;
    args.last_seed = args.first_seed;
    return true;
  }
  return number(s.substr(0, dash), args.first_seed) && number(s.substr(dash + 1), args.last_seed) &&
         args.first_seed <= args.last_seed;
}

}  // namespace

bool parseAutoplayArgs(int argc, char** argv, TAutoplayArgs& args, std::string& why) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Handled before the check for a following value, so --trace may come last.
    if (a == "--trace") {
      args.trace = true;
      continue;
    }
    if (i + 1 >= argc) {
      why = "unknown or incomplete argument '" + a + "'";
      return false;
    }
    const std::string v = argv[++i];
    uint64_t n = 0;
    if (a == "--strategy") {
      args.strategy = v;
    } else if (a == "--seeds") {
      if (!seeds(v, args)) {
        why = "bad --seeds '" + v + "'";
        return false;
      }
    } else if (a == "--max-days") {
      if (!number(v, n) || n == 0) {
        why = "bad --max-days '" + v + "'";
        return false;
      }
      args.max_days = static_cast<int64_t>(n);
    } else if (a == "--jobs") {
      if (!number(v, n) || n == 0 || n > 256) {
        why = "bad --jobs '" + v + "' (1..256)";
        return false;
      }
      args.jobs = static_cast<int32_t>(n);
    } else if (a == "--shrink-tries") {
      // Zero is accepted here, unlike for --jobs.
      if (!number(v, n) || n > 100000) {
        why = "bad --shrink-tries '" + v + "'";
        return false;
      }
      args.shrink_tries = static_cast<int32_t>(n);
    } else if (a == "--found") {
      if (v.empty()) {
        why = "--found needs a folder";
        return false;
      }
      args.found = v;
    } else if (a == "--csv") {
      args.csv = v;
    } else if (a == "--plot") {
      args.plot = v;
    } else if (a == "--game-dir") {
      args.game_dir = v;
    } else if (a == "--runner") {
      args.runner = v;
    } else if (a == "--record") {
      if (v.empty()) {
        why = "--record needs a folder";
        return false;
      }
      args.record = v;
    } else {
      why = "unknown argument '" + a + "'";
      return false;
    }
  }
  return true;
}
