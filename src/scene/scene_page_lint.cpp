/*
 * Walks the paths a scene can take and measures each page where it would be drawn. lintScenePages
 * starts a walk at every "@label" and "@startline"; walkFrom works through the waiting states,
 * follow advances one of them line by line, and step applies each line to the window, the font and
 * the collected text. jump queues a copy of the state at its target, and page measures the text
 * and empties it. The visited states, the reported lines and the step count are shared by all
 * walks through a file.
 */
#include "scene/scene_page_lint.h"

#include <set>
#include <tuple>
#include <utility>

#include "scene/adv_lines.h"
#include "scene/adv_page_fit.h"
#include "scene/adv_page_setup.h"
#include "scene/adv_script_error.h"
#include "scene/adv_split.h"
#include "scene/adv_values.h"
#include "scene/adv_vars.h"
#include "text/cp932.h"

namespace {

bool startsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

// Variables at their widest: four-digit numbers, names and words of full length.
const TAdvVars& widestVars() {
  // Built on the first call and then shared, since it does not change.
  static const TAdvVars vars = [] {
    TAdvVars v;
    v.num.fill(9999);
    // The character takes two bytes in CP932, so the loop stops at the first even length that is
    // not below kAdvTextMax.
    std::string wide;
    while (wide.size() < kAdvTextMax) wide += sj("魔");
    v.strings.fill(wide);
    v.player_name = wide;
    v.ran = 9999;
    return v;
  }();
  return vars;
}

// Where a walk stands: the line, the text window and font in force, the page collected so far.
struct TPageWalk {
  size_t line = 0;
  TRect box{0, 0, 792, 616};
  TFont font;
  std::vector<std::pair<size_t, std::string>> text;  // source line, substituted text

  // Identifies a state for seen_. Anything that changes how a page fits must be part of it, or a
  // walk that differs only there would be skipped. Font colour is not included, so states that
  // differ only in colour count as one.
  auto key() const {
    return std::make_tuple(line, box.left, box.top, box.right, box.bottom, font.face, font.size,
                           font.bold, text);
  }
};

class TPageLint {
 public:
  TPageLint(const std::string& file, const std::vector<std::string>& lines,
            std::vector<std::string>& errors)
      : file_(file), lines_(lines), errors_(errors) {}

  // Each start has the default window, this font and no text, whatever earlier walks left. steps_
  // is not reset, so the limit covers the whole file.
  void walkFrom(size_t line) {
    TPageWalk w;
    w.font.face = sj("ＭＳ Ｐゴシック");
    w.line = line;
    pending_.push_back(w);
    while (!pending_.empty() && steps_ < kStepLimit) {
      TPageWalk next = std::move(pending_.back());
      pending_.pop_back();
      follow(std::move(next));
    }
  }

 private:
  // No scene file of the game comes near this; it only bounds a file that loops oddly.
  static constexpr size_t kStepLimit = 2'000'000;

  void follow(TPageWalk w) {
    while (w.line < lines_.size() && steps_++ < kStepLimit) {
      // Ends loops: a jump back to a label with the same window, font and text finds its key
      // already here. A loop that collects text without drawing it makes a new key each round, and
      // kStepLimit stops that one.
      if (!seen_.insert(w.key()).second) return;
      const std::string& s = lines_[w.line];
      if (s == "@endline" || s == "@gotoend") return;
      try {
        if (!step(w, s)) return;
      } catch (const TScriptError&) {
        return;  // the scene ends here when it runs; the other checks name the fault
      }
      ++w.line;
    }
  }

  // One line; false when the walk goes on elsewhere (or nowhere).
  bool step(TPageWalk& w, const std::string& s) {
    if (startsWith(s, "//")) {
      // The source line is kept with the text so that page can report the line that does not fit.
      w.text.emplace_back(w.line, advSubstitute(widestVars(), advDropFront(s, 2)));
      return true;
    }
    // The window and font tests come before the page commands, so a page is measured with what its
    // own line sets. They do not return, and one line may pass several of them.
    if (s.find("@dialog") != std::string::npos) w.box = advDialogRect(s);
    if (s.find("@font") != std::string::npos) {
      std::string line = s;
      bool italic = false;
      advReadFont(line, w.font, italic);
    }
    if (s.find("@outstring") != std::string::npos) page(w, TAdvPageKind::Window);
    if (s.find("@orderstring") != std::string::npos) page(w, TAdvPageKind::Typed);
    if (startsWith(s, "@strslide")) page(w, TAdvPageKind::Scroll);
    if (startsWith(s, "@goto"))
      return jump(w, {"@label " + advDropFront(s, 6), "@slabel " + advDropFront(s, 6)});
    if (startsWith(s, "@if")) {
      std::vector<std::string> f;
      ADVsplit(f, ",", advDropFront(s, 4));
      const std::string name = f.size() >= 4 ? f[3] : std::string();
      // The outcome is not known here, so both branches are queued and this walk ends.
      jump(w, {"@slabel if_" + name + "True"});
      return jump(w, {"@slabel if_" + name + "False"});
    }
    if (startsWith(s, "@select")) {
      // The choice draws the collected text, so it is measured first and the branches start with
      // an empty page.
      page(w, TAdvPageKind::Window);
      std::vector<std::string> f;
      ADVsplit(f, ",", advDropFront(s, 8));
      // Tries all six numbers whatever row count the line gives; a label that does not exist
      // queues nothing.
      for (int r = 1; r <= 6 && !f.empty(); ++r)
        jump(w, {"@slabel sel_" + f[0] + std::to_string(r)});
      return false;
    }
    return true;
  }

  // Goes on at the last of the labels found (as "@goto" lets a sub-label win); false.
  bool jump(const TPageWalk& w, std::initializer_list<std::string> labels) {
    int32_t target = -1;
    for (const std::string& l : labels)
      if (const int32_t at = advFindLine(lines_, l); at >= 0) target = at;
    if (target < 0) return false;
    TPageWalk there = w;
    // Goes on after the label line. The walk is a copy, so the branches of a condition or choice
    // do not change each other's text or font.
    there.line = static_cast<size_t>(target) + 1;
    pending_.push_back(std::move(there));
    return false;
  }

  void page(TPageWalk& w, TAdvPageKind kind) {
    std::string text;
    // Each line ends in "\r", as advTextLine collects it, so that cut.line can serve as an index
    // into w.text.
    for (const auto& [line, t] : w.text) text += t + "\r";
    const TTextCut cut = advPageCut(kind, text, w.box, w.font);
    if (cut.cut && cut.line < w.text.size()) {
      const size_t at = w.text[cut.line].first;
      // Several walks may reach the same text line; only the first misfit found for it is
      // reported.
      if (reported_.insert(at).second)
        errors_.push_back(file_ + ":" + std::to_string(at + 1) +
                          ": the page does not show whole in its text window (" +
                          std::to_string(w.box.width()) + " x " + std::to_string(w.box.height()) +
                          ", " + toUtf8(w.font.face) + " " + std::to_string(w.font.size) +
                          "): " + cut.why);
    }
    w.text.clear();
  }

  const std::string& file_;
  const std::vector<std::string>& lines_;
  std::vector<std::string>& errors_;
  std::vector<TPageWalk> pending_;
  std::set<decltype(TPageWalk{}.key())> seen_;
  std::set<size_t> reported_;
  size_t steps_ = 0;
};

}  // namespace

void lintScenePages(const std::string& file, const std::vector<std::string>& lines,
                    std::vector<std::string>& errors) {
  TPageLint lint(file, lines, errors);
  // "@slabel" lines start no walk of their own; they are entered by a jump or by running on into
  // them, with the state in force there.
  for (size_t i = 0; i < lines.size(); ++i)
    if (startsWith(lines[i], "@label ") || advSameText(lines[i], "@startline")) lint.walkFrom(i);
}
