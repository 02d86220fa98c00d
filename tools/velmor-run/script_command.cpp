/*
 * Turns one line of script text into a command or an error message, without touching the game. The
 * line is stripped of its comment and split into words; the first word chooses the branch that
 * checks and converts the others. Numbers and buttons come from single words, while file and key
 * names are the whole remainder of the line.
 */
#include "script_command.h"

#include <charconv>
#include <vector>

namespace {

// Splits at runs of spaces and tabs, so no word is empty. The words are views into s and last only
// as long as its text.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// The whole word must be a number that fits T: "12px" stops at the p and fails, and so does a
// value out of range. from_chars takes no leading plus sign, and no minus for an unsigned T such
// as the seed.
template <typename T>
bool number(std::string_view w, T& out) {
  const char* end = w.data() + w.size();
  const auto [p, ec] = std::from_chars(w.data(), end, out);
  return ec == std::errc() && p == end;
}

// What follows the command word, without the spaces around it.
std::string_view rest(std::string_view s, std::string_view command_word) {
  // command_word must be a view into s itself, since its offset comes from the distance between
  // the pointers. For "  shot a b.png" that is 2 + 4 = 6, leaving " a b.png" to be trimmed.
  std::string_view r =
      s.substr(static_cast<size_t>(command_word.data() - s.data()) + command_word.size());
  while (!r.empty() && (r.front() == ' ' || r.front() == '\t')) r.remove_prefix(1);
  while (!r.empty() && (r.back() == ' ' || r.back() == '\t')) r.remove_suffix(1);
  return r;
}

}  // namespace

TScriptParse parseScriptLine(std::string_view text, int32_t line) {
  // The comment is cut before anything else, so a '#' ends a file or key name too.
  if (const size_t hash = text.find('#'); hash != std::string_view::npos)
    text = text.substr(0, hash);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  const std::vector<std::string_view> w = words(text);
  TScriptParse r;
  // Neither command nor error is set, which tells the caller to go on to the next line.
  if (w.empty()) return r;

  TScriptCommand c;
  c.line = line;
  const std::string_view name = w[0];
  const size_t args = w.size() - 1;
  const auto fail = [&](std::string msg) {
    r.error = std::move(msg);
    return r;
  };
  const auto needArgs = [&](size_t lo, size_t hi) { return args >= lo && args <= hi; };

  if (name == "seed") {
    if (!needArgs(1, 1)) return fail("seed takes one number");
    if (!number(w[1], c.seed)) return fail("bad number '" + std::string(w[1]) + "'");
    c.kind = TScriptCommand::Kind::Seed;
  } else if (name == "move" || name == "click" || name == "press") {
    const bool click = name == "click" || name == "press";
    if (!needArgs(2, click ? 3 : 2))
      return fail(std::string(name) + (click ? " takes X Y [left|right|middle]" : " takes X Y"));
    if (!number(w[1], c.x)) return fail("bad number '" + std::string(w[1]) + "'");
    if (!number(w[2], c.y)) return fail("bad number '" + std::string(w[2]) + "'");
    // Only click and press can get here with three arguments; with two, the button keeps its
    // default, Left.
    if (args == 3) {
      if (w[3] == "left")
        c.button = TMouseButton::Left;
      else if (w[3] == "right")
        c.button = TMouseButton::Right;
      else if (w[3] == "middle")
        c.button = TMouseButton::Middle;
      else
        return fail("bad button '" + std::string(w[3]) + "'");
    }
    c.kind = name == "press" ? TScriptCommand::Kind::Press
             : click         ? TScriptCommand::Kind::Click
                             : TScriptCommand::Kind::Move;
  } else if (name == "wait-input" || name == "close") {
    if (args != 0) return fail(std::string(name) + " takes nothing");
    c.kind = name == "close" ? TScriptCommand::Kind::Close : TScriptCommand::Kind::WaitInput;
  } else if (name == "wait-ms") {
    if (!needArgs(1, 1)) return fail("wait-ms takes one number");
    // int32_t accepts "-5", and the runner casts the value to uint64_t, where it would become an
    // almost endless wait.
    if (!number(w[1], c.ms) || c.ms < 0) return fail("bad number '" + std::string(w[1]) + "'");
    c.kind = TScriptCommand::Kind::WaitMs;
  } else if (name == "shot" || name == "dump" || name == "save") {
    // Taken from the text, not from w[1], so that a path with spaces stays whole.
    c.file = std::string(rest(text, name));
    if (c.file.empty()) return fail(std::string(name) + " takes a file");
    if (c.file == "-" && name != "dump") return fail(std::string(name) + " cannot write to '-'");
    c.kind = name == "shot"   ? TScriptCommand::Kind::Shot
             : name == "dump" ? TScriptCommand::Kind::Dump
                              : TScriptCommand::Kind::Save;
  } else if (name == "key" || name == "key-down" || name == "key-up") {
    // Names such as "Left Ctrl" contain a space. Whether the key exists is not checked here.
    c.key = std::string(rest(text, name));
    if (c.key.empty()) return fail(std::string(name) + " takes a key's name");
    c.kind = name == "key"        ? TScriptCommand::Kind::Key
             : name == "key-down" ? TScriptCommand::Kind::KeyDown
                                  : TScriptCommand::Kind::KeyUp;
  } else {
    return fail("unknown command '" + std::string(name) + "'");
  }
  r.command = c;
  return r;
}
