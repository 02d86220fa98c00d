/*
 * Plays one save in a runner process as a player would and tells how far it came. For each wait,
 * play asks the runner for a dump, checks it for message boxes and lets step answer with clicks.
 * step handles the title, the slots and the battles itself and leaves the day menu to dayMenu,
 * which sends the play once each to the information screens, the ruins and construction, then
 * opens the shop until a month has ended. The loop stops when result_ holds an outcome or a
 * failure, and in the end it never holds both.
 */
#include "velmor-fuzz/save_play.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <vector>

#include "game_view.h"
#include "runner_child.h"
#include "town_labels.h"

namespace {

// These are compared with the labels and boxes in the runner's dump, so they must match the game's
// own spelling.
const std::string kContinue = "続きから";
const std::string kBrokenSave = "セーブデータが壊れているため読み込めません。";
const std::string kBack = "戻る";
const std::string kRemove = "撤去";
const std::string kUnreadableSave = "セーブデータを読み込めませんでした。";
// Waits before a play counts as going nowhere: a month of five shop days needs a few hundred.
constexpr int32_t kMaxWaits = 3000;
// Picks per visit, not per screen: they run on through the submenus until they are used up.
constexpr int32_t kConstructionPicks = 12;
constexpr int32_t kInformationPicks = 6;
// Different days on which the day menu may reach the shop; the seventh is a failure.
constexpr int32_t kShopDays = 6;

const std::set<std::string> kConstructionStates = {
    "construction_enter", "construction_menu", "room_kind",      "room_position",
    "corridor_first",     "corridor_second",   "dismantle_pick", "removal_menu",
    "furnish_pick",       "placement_menu",    "place_trap",     "place_box",
    "place_treasure",     "place_monster",     "monster_order",  "place_stairs"};

// The information screens draw every picture of the roster and the goods as the pointer passes.
const std::set<std::string> kInformationStates = {"information", "goods_list", "monster_list"};

// The middle of the target as "x y": left 10, right 30, top 40 and bottom 60 give "20 50".
std::string centre(const TTarget& t) {
  return std::to_string((t.left + t.right) / 2) + " " + std::to_string((t.top + t.bottom) / 2);
}

class TSaveRun {
 public:
  // One seed feeds both the picks made here and the runner, so that a case can be played again.
  explicit TSaveRun(uint64_t seed) : rng_(seed), seed_(seed) {}

  TSavePlay play(const std::string& runner_bin, const std::string& game_dir) {
    if (!runner_.start(runner_bin, game_dir)) return fail("velmor-run did not start");
    runner_.send("seed " + std::to_string(seed_));
    for (int32_t waits = 0; waits < kMaxWaits && result_.outcome.empty() && result_.failure.empty();
         ++waits) {
      // The dump follows the wait, so it shows the game at the point where it wants input.
      runner_.send("wait-input");
      runner_.send("dump -");
      std::string line;
      // Each dump must be one line of JSON. No line, or one that starts otherwise, is taken as the
      // runner's end, and the line's text goes into the failure.
      if (!runner_.readLine(line) || line.empty() || line[0] != '{')
        return fail("the runner ended at " + state_ + (line.empty() ? "" : ": " + line));
      const TGameView v(line);
      if (!v.valid()) return fail("an unreadable dump");
      state_ = v.stateName();
      if (trace_) trace(v);
      // By now an outcome or a failure is set, so the check for a play that went nowhere does not
      // fire.
      if (!boxesAllowed(v)) break;
      step(v);
    }
    if (result_.outcome.empty() && result_.failure.empty())
      fail("no month settled after " + std::to_string(kMaxWaits) + " waits, at " + state_);
    // The runner is closed after a failure too, because its problem report may tell more and is
    // put first.
    runner_.send("close");
    const int code = runner_.finish();
    // A report on the runner's stderr (when the sanitizers write there) or a crash.
    if (!runner_.problem().empty()) {
      result_.failure = runner_.problem() + (result_.failure.empty() ? "" : "; " + result_.failure);
      result_.outcome.clear();
    }
    // The exit code counts only when nothing else explains the failure.
    if (result_.failure.empty() && code != 0)
      fail("velmor-run exited with " + std::to_string(code) + " after " + state_);
    return result_;
  }

 private:
  // The first reason is kept and later ones are dropped. Clearing the outcome keeps a failed play
  // from also counting as refused or played.
  TSavePlay fail(const std::string& why) {
    if (result_.failure.empty()) result_.failure = why;
    result_.outcome.clear();
    return result_;
  }

  // The slot's own box says a save was refused; any other box is the game's failure.
  bool boxesAllowed(const TGameView& v) {
    const TJsonValue& boxes = v.json()["messages"];
    for (size_t i = 0; i < boxes.size(); ++i) {
      const std::string& text = boxes.at(i)["text"].text();
      // Both texts are matched as beginnings, and only while the save is not yet loaded; after
      // that the same box is a failure.
      if (!loaded_ && (text.rfind(kBrokenSave, 0) == 0 || text.rfind(kUnreadableSave, 0) == 0)) {
        result_.outcome = "refused";
        return false;
      }
      fail("message box at " + v.stateName() + ": " + text);
      return false;
    }
    return true;
  }

  void trace(const TGameView& v) {
    std::fprintf(stderr, "[%llu] day %lld %s %s '%s':", static_cast<unsigned long long>(seed_),
                 static_cast<long long>(v.hero("day")), state_.c_str(), v.waitKind().c_str(),
                 v.waitText().substr(0, 40).c_str());
    for (size_t i = 0; i < v.targets().size() && i < 12; ++i)
      std::fprintf(stderr, " |%s", v.targets()[i].label.c_str());
    std::fprintf(stderr, "\n");
  }

  void click(const TTarget& t) { runner_.send("click " + centre(t)); }
  // Clicks nothing and returns false when the label is not offered, which lets callers try the
  // next choice.
  bool click(const TGameView& v, const std::string& label) {
    const std::optional<TTarget> t = v.target(label);
    if (t) click(*t);
    return t.has_value();
  }
  void clickAnywhere() { runner_.send("click 400 300"); }
  void cancel() { runner_.send("click 400 300 right"); }

  void step(const TGameView& v) {
    // The marks are set before any branch returns, so a state counts even when the play ends
    // there.
    if (v.inBattle()) result_.battle = true;
    if (v.inRaid()) result_.raid = true;
    if (state_ == "month_end") result_.month = true;
    if (kConstructionStates.count(state_)) result_.construction = true;
    if (kInformationStates.count(state_)) result_.information = true;
    const std::string& kind = v.waitKind();
    if (state_ == "title_menu") {
      // The title seen again after loading means the game has ended; the first time it only leads
      // to the slots.
      if (loaded_) {
        result_.outcome = "game_over";
      } else if (!click(v, kContinue)) {
        fail("the title offers no 続きから");
      }
      return;
    }
    if (state_ == "continue") {
      if (v.targets().empty()) return void(fail("the slot screen offers no slot"));
      return click(v.targets()[0]);
    }
    // Any state past the title and the slot screen shows that the save was accepted.
    loaded_ = true;
    if (state_ == "day_menu" && kind == "menu") return dayMenu(v);
    if (v.inBattle() && kind == "menu") {
      if (!click(v, kAttack) && !click(v, kDefend)) clickFirst(v);
      return;
    }
    const bool exploring = kConstructionStates.count(state_) || kInformationStates.count(state_);
    if (exploring && (kind == "menu" || kind == "map_pick")) return explore(v);
    if (kind == "scene_choice") {
      const std::optional<TTarget> in = v.target(kLetIn);
      return in ? click(*in) : clickFirst(v);
    }
    if (kind == "menu" || kind == "map_pick") return clickFirst(v);
    // Waits that are neither a menu, a map pick nor a choice are answered with a click in the
    // middle.
    clickAnywhere();
  }

  // A few picks at random, each hovered first, then back to the day menu. Nothing is taken
  // down: a room left without a corridor would keep the shop, and so the month, shut.
  void explore(const TGameView& v) {
    std::vector<TTarget> picks;
    for (const TTarget& t : v.targets())
      if (t.label.find(kRemove) == std::string::npos) picks.push_back(t);
    // dayMenu sets the count on the way in. It also drops on a screen without picks, so a visit
    // cannot go on for ever.
    if (picks_left_-- > 0 && !picks.empty()) {
      const TTarget& t = picks[rng_() % picks.size()];
      runner_.send("move " + centre(t));
      return click(t);
    }
    // A right click leaves the screens that have no 戻る.
    if (!click(v, kBack)) cancel();
  }

  void clickFirst(const TGameView& v) {
    if (v.targets().empty()) return cancel();
    click(v.targets()[0]);
  }

  void dayMenu(const TGameView& v) {
    const int64_t day = v.hero("day");
    // Tested first, so a month that has ended finishes the play at the next day menu.
    if (result_.month) {
      result_.outcome = "played";
      return;
    }
    // Each flag is set before its click: a missing entry is passed over and not asked for again,
    // and after a visit the next day menu goes on to the next errand.
    if (!information_tried_) {
      information_tried_ = true;
      picks_left_ = kInformationPicks;
      if (click(v, kInformation)) return;
    }
    if (!ruin_tried_) {
      ruin_tried_ = true;
      if (click(v, kRuins)) return;
    }
    if (!construction_tried_) {
      construction_tried_ = true;
      picks_left_ = kConstructionPicks;
      if (click(v, kConstruction)) return;
    }
    // Counts days, not visits; the tries start again on a new day.
    if (day != shop_day_) {
      shop_day_ = day;
      shop_tries_ = 0;
      ++shop_days_;
    }
    if (shop_days_ > kShopDays)
      return void(fail("no month after " + std::to_string(kShopDays) + " shop days"));
    // Two tries a day: if the day menu comes back a third time on the same day, the shop is taken
    // to be shut.
    if (++shop_tries_ > 2) {
      result_.outcome = "shop_closed";
      return;
    }
    if (!click(v, kOpenShop)) result_.outcome = "shop_closed";
  }

  TRunnerChild runner_;
  TSavePlay result_;
  std::mt19937_64 rng_;
  uint64_t seed_;
  // VELMOR_FUZZ_TRACE=1 lists every wait on stderr.
  bool trace_ = std::getenv("VELMOR_FUZZ_TRACE") != nullptr;
  // The last state seen, for the failure texts; "start" stands until the first dump is read.
  std::string state_ = "start";
  bool loaded_ = false, information_tried_ = false, ruin_tried_ = false,
       construction_tried_ = false;
  int32_t picks_left_ = 0, shop_tries_ = 0, shop_days_ = 0;
  int64_t shop_day_ = -1;
};

}  // namespace

TSavePlay playSave(const std::string& runner_bin, const std::string& game_dir, uint64_t seed) {
  return TSaveRun(seed).play(runner_bin, game_dir);
}
