/*
 * Drives one game as a loop over the runner's pipe: ask for the next wait and its dump, read one
 * line, judge it, send one click. The step either names an outcome, which ends the loop, or leaves
 * the strategy's click behind. The previous view is kept because a game over shows itself just as
 * a return to the title, whose cause must be read from the records before it. A second thread
 * guards each read and kills the runner when it takes too long.
 */
#include "game_player.h"

#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <thread>

#include "runner_child.h"

namespace {

const std::string kNewGame = "はじめから";

std::string centre(const TTarget& t) {
  return std::to_string((t.left + t.right) / 2) + " " + std::to_string((t.top + t.bottom) / 2);
}

bool terminalRaidStep(const std::string& step) {
  return step == "wiped_out" || step == "returned" || step == "lost";
}

// The game over the title came back after, from the records the story check saw.
std::string gameOverKind(const TGameView& last) {
  // The first match wins: anger of 100 with money below zero is game_over_1.
  if (last.hero("anger") >= 100) return "game_over_1";
  if (last.hero("money") < 0) return "game_over_2";
  if (last.hero("stage") == 17) return "game_over_3";
  return "title";
}

// Kills the runner when one read takes longer than the game may: a runner that never answers
// would otherwise hold the player forever.
class TWatchdog {
 public:
  TWatchdog(TRunnerChild& runner, int32_t seconds) : runner_(runner), limit_(seconds) {
    // Started in the body, not the initialiser list: armed_ and reads_ are declared after thread_
    // and must be set before watch() reads them.
    thread_ = std::thread([this] { watch(); });
  }
  ~TWatchdog() {
    {
      // The lock is released before the join, since watch() needs the mutex to see stop_ and
      // leave.
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  TWatchdog(const TWatchdog&) = delete;
  TWatchdog& operator=(const TWatchdog&) = delete;

  // Around each blocking read.
  void arm() {
    std::lock_guard<std::mutex> lock(mutex_);
    armed_ = true;
    // The count tells one read from the next: when a disarm and a new arm both pass before the
    // watcher wakes, armed_ looks unchanged, and the new read would be held to the old deadline.
    ++reads_;
    wake_.notify_all();
  }
  void disarm() {
    std::lock_guard<std::mutex> lock(mutex_);
    // No wake is needed: at its timeout the watcher tests armed_ again and goes back to waiting.
    armed_ = false;
  }
  bool fired() {
    std::lock_guard<std::mutex> lock(mutex_);
    return fired_;
  }

 private:
  void watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
      if (!armed_) {
        wake_.wait(lock);
        continue;
      }
      const uint64_t read = reads_;
      // False comes back just when the full limit has passed with the same read still armed.
      if (wake_.wait_for(lock, limit_, [&] { return stop_ || !armed_ || reads_ != read; }))
        continue;
      // Set with the mutex held, so the player, whose read ends with the kill, waits in disarm()
      // and then finds fired_ true.
      fired_ = true;
      runner_.kill();
      armed_ = false;
    }
  }

  TRunnerChild& runner_;
  const std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
  bool armed_ = false, stop_ = false, fired_ = false;
  uint64_t reads_ = 0;
};

// A wait with nothing to choose: every menu, map pick and scene choice offers something.
bool offersNothing(const TGameView& v) {
  const std::string& kind = v.waitKind();
  return (kind == "menu" || kind == "map_pick" || kind == "scene_choice") && v.targets().empty();
}

class TGameRun {
 public:
  TGameRun(TStrategy& strategy, uint64_t seed, const TPlayOptions& options,
           const std::function<void(const TDayRow&)>& on_day, TGameRecord* record)
      : strategy_(strategy), options_(options), on_day_(on_day), record_(record) {
    end_.seed = seed;
    row_.seed = seed;
    row_.day = -1;
  }

  TGameEnd play() {
    if (record_ != nullptr) runner_.echoTo(&record_->script());
    if (!runner_.start(options_.runner_bin, options_.game_dir,
                       record_ != nullptr ? record_->folder() : std::string()))
      return finish("runner_failed");
    // Local to play(), so its thread is joined before the runner_ member it refers to is
    // destroyed.
    TWatchdog watchdog(runner_, options_.hang_seconds);
    send("seed " + std::to_string(end_.seed));
    for (const std::string& line : options_.prefix) send(line);
    for (;;) {
      send("wait-input");
      send("dump -");
      std::string line;
      watchdog.arm();
      const bool read = runner_.readLine(line);
      watchdog.disarm();
      // Tested before the result of the read, as a killed runner would otherwise pass for a crash.
      if (watchdog.fired()) return finish("hang");
      if (!read) return finish("crash");
      // The runner ends its output when the game stops; before a game began that is a failure.
      if (line.empty() || line[0] != '{')
        return finish(started_ ? gameOverKind(last_) : "runner_failed");
      TGameView view(line);
      if (!view.valid()) return finish("runner_failed");
      if (options_.trace) trace(view);
      const std::optional<std::string> how = step(view);
      // Replaced after the step, which at the title still needs the view before it; finish() then
      // reports the day of the newest view.
      last_ = std::move(view);
      if (how) return finish(*how);
    }
  }

 private:
  std::optional<std::string> step(const TGameView& v) {
    const std::string& state = v.stateName();
    if (state == "title_menu") {
      if (started_) return gameOverKind(last_);
      started_ = true;
      click(v, kNewGame);
      return std::nullopt;
    }
    if (state == "story_check" && v.hero("stage") == 16) return "ending";
    noteRaid(v);
    if (state == "day_menu" && v.hero("day") != row_.day) {
      // Called before row_ moves on: the row has the number, raids and visitors of the day that
      // ended, with the money and rooms of the morning after. The first day menu has no day behind
      // it and gives no row.
      if (seen_day_) on_day_(rowOf(v));
      seen_day_ = true;
      row_.day = v.hero("day");
      row_.raids.clear();
      row_.visitors = 0;
      waits_today_ = 0;
      // Comes after on_day_, so the last day before the cap still gets its row.
      if (row_.day >= options_.max_days) return "day_cap";
      strategy_.newDay(v);
    }
    if (++waits_today_ > options_.waits_per_day) return "stuck";
    if (offersNothing(v)) return "empty_wait";
    answer(v);
    return std::nullopt;
  }

  TDayRow rowOf(const TGameView& v) {
    TDayRow r = row_;
    r.stage = v.hero("stage");
    r.money = v.hero("money");
    r.reputation = v.hero("reputation");
    r.anger = v.hero("anger");
    r.level = v.hero("level");
    r.huts = v.hutCount();
    r.rooms = v.roomCount();
    for (size_t f = 0; f < 3; ++f) r.floors += v.rooms(f).empty() ? 0 : 1;
    return r;
  }

  void noteRaid(const TGameView& v) {
    if (v.visitsToday() > row_.visitors) row_.visitors = v.visitsToday();
    if (!v.inRaid()) {
      in_raid_ = false;
      return;
    }
    // A raid is entered as "unfinished" on its first wait and overwritten once a terminal step is
    // seen; one that breaks off keeps the word.
    if (!in_raid_) row_.raids.push_back("unfinished");
    in_raid_ = true;
    if (terminalRaidStep(v.raidStep())) row_.raids.back() = v.raidStep();
  }

  void answer(const TGameView& v) {
    const std::string label = strategy_.answer(v);
    if (label == kClickAnywhere) {
      send("click 400 300");
      return;
    }
    if (!label.empty() && click(v, label)) return;
    // Reached with an empty label and with one the screen does not offer.
    send("click 400 300 right");
  }

  bool click(const TGameView& v, const std::string& label) {
    // "#2" picks the third target by position, for targets chosen without regard to their label.
    if (label.size() > 1 && label[0] == '#') {
      const size_t i = std::stoul(label.substr(1));
      if (i >= v.targets().size()) return false;
      send("click " + centre(v.targets()[i]));
      return true;
    }
    const std::optional<TTarget> t = v.target(label);
    if (!t) return false;
    send("click " + centre(*t));
    return true;
  }

  void send(const std::string& line) {
    if (options_.sent != nullptr) options_.sent->push_back(line);
    runner_.send(line);
  }

  void trace(const TGameView& v) {
    std::cerr << "[" << end_.seed << "] day " << v.hero("day") << " " << v.stateName() << " "
              << v.waitKind() << " '" << v.waitText() << "':";
    for (const TTarget& t : v.targets()) std::cerr << " |" << t.label;
    std::cerr << "\n";
  }

  TGameEnd finish(const std::string& how) {
    // The save has to go out before the close that ends the runner.
    if (record_ != nullptr) send(record_->saveCommand());
    send("close");
    runner_.finish();
    end_.how = how;
    // The watchdog's own kill of a hung runner stays a hang.
    if (!runner_.problem().empty() && how != "hang") {
      // A game that hides a sanitizer report or a crash is no game result.
      for (const std::string& line : runner_.sanitizerLines()) std::cerr << line << "\n";
      std::cerr << "velmor-autoplay: seed " << end_.seed << ": " << runner_.problem() << "\n";
      // A problem reported by the runner overrides even an ending or a day cap.
      end_.how = "runner_failed";
    }
    end_.day = last_.valid() ? last_.hero("day") : 0;
    if (faultOutcome(end_.how) && last_.valid()) end_.state = last_.stateName();
    return end_;
  }

  TStrategy& strategy_;
  const TPlayOptions& options_;
  const std::function<void(const TDayRow&)>& on_day_;
  TGameRecord* record_;
  TRunnerChild runner_;
  TGameView last_{""};
  TDayRow row_;
  TGameEnd end_;
  bool started_ = false, seen_day_ = false, in_raid_ = false;
  int32_t waits_today_ = 0;
};

}  // namespace

bool faultOutcome(const std::string& how) {
  return how == "stuck" || how == "runner_failed" || how == "crash" || how == "hang" ||
         how == "empty_wait";
}

TGameEnd playGame(TStrategy& strategy, uint64_t seed, const TPlayOptions& options,
                  const std::function<void(const TDayRow&)>& on_day, TGameRecord* record) {
  TGameRun run(strategy, seed, options, on_day, record);
  return run.play();
}
