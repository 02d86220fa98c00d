/*
 * Checks scene files without playing them. lintScenes reads and decodes each file that
 * calledScenes lists and hands its lines to lintSceneLines, which builds one TLint for the file,
 * runs the line checks in file order, then looks for repeated labels and last measures the pages
 * through lintScenePages. Findings are appended to the caller's error list and do not stop the
 * checks, so one run can report many faults.
 */
#include "scene/scene_lint.h"

#include <map>
#include <optional>

#include "gfx/picture.h"
#include "pack/pack_format.h"
#include "platform/files.h"
#include "scene/adv_codec.h"
#include "scene/adv_keywords.h"
#include "scene/adv_lines.h"
#include "scene/adv_number.h"
#include "scene/adv_paths.h"
#include "scene/adv_split.h"
#include "scene/scene_labels.h"
#include "scene/scene_page_lint.h"
#include "text/cp932.h"

namespace {

bool startsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

// Holds references to the caller's file name, lines, data folder and error list, so it must not
// outlive them. Only the picture folder and the cache of pack directories are its own.
class TLint {
 public:
  TLint(const std::string& file, const std::vector<std::string>& lines, const std::string& data_dir,
        std::vector<std::string>& errors)
      : file_(file),
        lines_(lines),
        data_dir_(data_dir),
        errors_(errors),
        folder_(advPictureFolder(lines)) {}

  void error(size_t line, const std::string& what_utf8) {
    errors_.push_back(file_ + ":" + std::to_string(line + 1) + ": " + what_utf8);
  }
  bool has(const std::string& wanted) const { return advFindLine(lines_, wanted) >= 0; }

  void requireLabel(size_t line, const std::string& wanted, const std::string& what) {
    if (!has(wanted)) error(line, what + ": no line \"" + toUtf8(wanted) + "\"");
  }

  // The line must begin with "//", which lintSceneLines makes sure of; substr(2) would throw on a
  // line shorter than two characters.
  void checkTextLine(size_t i) {
    const std::string& s = lines_[i];
    // The keywords in this stretch of the table, both ends included, are looked for at any
    // position in the line, so one line can give several errors.
    for (size_t k = kFirstAnywhere; k <= kLastAnywhere; ++k)
      if (s.find(kAdvKeywords[k].keyword) != std::string::npos)
        error(i, "text line holds the command " + std::string(kAdvKeywords[k].keyword) +
                     ", which would run");
    // The loop hands the line on without its "//", so a command at its start would run too.
    const std::string rest = s.substr(2);
    // "//" itself is passed over, so text that starts with a second "//" is not reported here.
    for (const TAdvKeyword& k : kAdvKeywords)
      if (k.at_start && k.keyword != "//" && advMatches(k, rest))
        error(i,
              "text line begins with the command " + std::string(k.keyword) + ", which would run");
  }

  void checkJumps(size_t i) {
    const std::string& s = lines_[i];
    // Must come before the "@goto" test, whose prefix it shares; otherwise it would be reported as
    // a jump to a missing label.
    if (s == "@gotoend") return;  // an end line, not a jump
    if (startsWith(s, "@goto")) {
      const std::string name = advDropFront(s, 6);
      // Either kind of label will do; the error comes only when both are absent.
      if (!has("@label " + name) && !has("@slabel " + name))
        error(i, "@goto to \"" + toUtf8(name) + "\", which has no label");
    } else if (startsWith(s, "@if")) {
      std::vector<std::string> f;
      ADVsplit(f, ",", advDropFront(s, 4));
      // f counts from 0 here, so f[3] is the name that advIf reads as field 4. The return also
      // keeps f[3] from being read when there are fewer fields.
      if (f.size() < 4) return error(i, "@if needs four fields: term, operator, term, name");
      for (const char* result : {"True", "False"})
        requireLabel(i, "@slabel if_" + f[3] + result, "@if " + toUtf8(f[3]));
    } else if (startsWith(s, "@select")) {
      std::vector<std::string> f;
      ADVsplit(f, ",", advDropFront(s, 8));
      const auto rows = f.size() >= 2 ? advParseInt(f[1]) : std::nullopt;
      // The null test comes first because *rows may only be read once the number has parsed.
      if (!rows || *rows < 1 || *rows > 6) return error(i, "@select needs a name and 1..6 rows");
      // A choice "x,3" needs "@slabel sel_x1", "sel_x2" and "sel_x3", and each one missing is its
      // own error.
      for (int32_t r = 1; r <= *rows; ++r)
        requireLabel(i, "@slabel sel_" + f[0] + std::to_string(r), "@select " + toUtf8(f[0]));
    }
  }

  // "@bitmap pack,n,...", "@dialog,pack,n,...", "@playsound pack,n,...": the entry must be in
  // the pack. Lines whose numbers come from variables are checked when they run.
  void checkResource(size_t i) {
    const std::string& s = lines_[i];
    if (s.find('$') != std::string::npos) return;
    std::vector<std::string> f;
    std::string pack, number;
    if (s.find("@bitmap") != std::string::npos) {
      ADVsplit(f, ",", s);
      if (f.size() < 2) return;
      // No comma follows "@bitmap", so field 0 holds the command and the pack together; dropping 8
      // characters leaves the pack.
      pack = advDropFront(f[0], 8);
      number = f[1];
    } else if (s.find("@dialog") != std::string::npos &&
               s.find("@dialog RGB") == std::string::npos) {
      // Here a comma follows the command word, which makes it field 0 and moves the pack and the
      // number to fields 1 and 2.
      ADVsplit(f, ",", s);
      if (f.size() < 3) return;
      pack = f[1];
      number = f[2];
    } else if (startsWith(s, "@playsound")) {
      ADVsplit(f, ",", advDropFront(s, 11));
      if (f.size() < 2) return;
      pack = f[0];
      number = f[1];
    } else {
      return;
    }
    const auto n = advParseInt(number);
    if (!n) return error(i, "entry number \"" + toUtf8(number) + "\" is not a number");
    const std::optional<TPackDirectory>& dir = packDirectory(pack);
    if (!dir) return error(i, "pack " + toUtf8(pack) + " is missing (or outside the game folder)");
    // Entries count from 0, so a pack of 5 has entries 0 to 4 and number 5 is already refused.
    // kPackMaxEntries caps the number even if the directory claims more.
    if (*n < 0 || *n >= dir->count || *n >= static_cast<int32_t>(kPackMaxEntries))
      error(i, "pack " + toUtf8(pack) + " has no entry " + std::to_string(*n) + " (it has " +
                   std::to_string(dir->count) + ")");
  }

  void checkDuplicateLabels() {
    std::map<std::string, size_t> seen;
    for (size_t i = 0; i < lines_.size(); ++i) {
      const std::string& s = lines_[i];
      // Folding the case makes labels that differ only in case count as the same label.
      const std::string key = advFoldCase(s);
      if (!startsWith(key, "@label ") && !startsWith(key, "@slabel ")) continue;
      // emplace keeps the first entry, so a third copy of a label is also reported against the
      // first line, not the second.
      if (auto [at, fresh] = seen.emplace(key, i); !fresh)
        error(i, "label \"" + toUtf8(s) + "\" already stands on line " +
                     std::to_string(at->second + 1) + ", so this one is never reached");
    }
  }

 private:
  // Gives the directory of a pack, reading it at most once per scene file. An empty result is
  // cached as well, so a missing pack is not tried again, though each line naming it still gets
  // its error. The reference stays valid while other packs are added, because a std::map does not
  // move its elements.
  const std::optional<TPackDirectory>& packDirectory(const std::string& pack) {
    auto it = packs_.find(pack);
    if (it != packs_.end()) return it->second;
    std::optional<TPackDirectory> dir;
    std::vector<uint8_t> bytes;
    // The game reads base folder + header folder + "\" + name. The folder checked is what
    // "\data" names, whatever it is called here; other folders are beside it.
    const std::string path = advSameText(folder_, "\\data")
                                 ? data_dir_ + "/" + hostPath(pack)
                                 : data_dir_ + "/.." + hostPath(folder_ + "\\" + pack);
    // The permission test stands first, so a refused name is not opened at all. Only the directory
    // at the head of the pack is read, not its entries.
    if (advResourceAllowed(folder_, pack) &&
        readFileSpan(path, 0, kPackDirectorySize, bytes) == TFileRead::Ok)
      dir = parsePackDirectory(bytes.data(), bytes.size());
    return packs_.emplace(pack, dir).first->second;
  }

  const std::string& file_;
  const std::vector<std::string>& lines_;
  const std::string& data_dir_;
  std::vector<std::string>& errors_;
  std::string folder_;
  std::map<std::string, std::optional<TPackDirectory>> packs_;
};

}  // namespace

void lintSceneLines(const std::string& file, const std::vector<std::string>& lines,
                    const std::vector<std::string>& labels, const std::string& data_dir,
                    std::vector<std::string>& errors) {
  TLint lint(file, lines, data_dir, errors);
  bool start = false, name = false;
  for (const std::string& l : lines) {
    // "@startline" must be the whole line, while "@filename" may stand anywhere in one.
    start = start || advSameText(l, "@startline");
    name = name || l.find("@filename") != std::string::npos;
  }
  if (!start || !name)
    lint.error(0, "not a scene file: it needs a \"@filename\" and a \"@startline\" line");
  // The labels come as UTF-8 and the lines are CP932, so they are converted before the comparison.
  for (const std::string& label : labels)
    lint.requireLabel(0, "@label " + sj(label), "the game plays " + label);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (startsWith(lines[i], "//")) lint.checkTextLine(i);
    lint.checkJumps(i);
    // Runs on text lines too, since checkResource finds "@bitmap" and "@dialog" anywhere in a
    // line.
    lint.checkResource(i);
  }
  lint.checkDuplicateLabels();
  lintScenePages(file, lines, errors);
}

bool lintScenes(const std::string& data_dir, std::vector<std::string>& errors) {
  // The caller's list may already hold errors, so success means that it did not grow, not that it
  // is empty.
  const size_t before = errors.size();
  for (const TCalledScenes& scenes : calledScenes()) {
    const std::string path = data_dir + "/" + scenes.file;
    std::vector<uint8_t> bytes;
    const TFileRead read = readFileBounded(path, kAdvFileLimit, bytes);
    if (read != TFileRead::Ok) {
      errors.push_back(path + ":1: the scene file is " +
                       (read == TFileRead::Missing ? std::string("missing")
                                                   : fileReadText(read, kAdvFileLimit)));
      // An unreadable file costs one error, and the remaining files are still checked.
      continue;
    }
    lintSceneLines(path, advSplitLines(advDecode(bytes)), scenes.labels, data_dir, errors);
  }
  return errors.size() == before;
}
