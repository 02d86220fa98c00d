/*
 * Checks parseScriptLine one line at a time, without a platform or a game. A line has three
 * outcomes, each with its own test: a command with its fields filled in, neither command nor error
 * for a line that holds nothing, or an error text with no command. The caller passes the line
 * number, which comes back in the command.
 */
#include "script_command.h"

#include <gtest/gtest.h>

namespace {

using K = TScriptCommand::Kind;

TEST(ScriptCommand, ReadsEveryCommand) {
  struct Case {
    const char* text;
    K kind;
    int32_t x, y, ms;
    TMouseButton button;
    const char* file;
  };
  // Fields a command doesn't use are expected at their defaults: zero, the left button and an
  // empty file name. The rows also cover the largest 64-bit seed, a trailing comment, a tab as
  // separator, a carriage return at the end and a file name with a space inside.
  const Case cases[] = {
      {"seed 18446744073709551615", K::Seed, 0, 0, 0, TMouseButton::Left, ""},
      {"move 10 -20", K::Move, 10, -20, 0, TMouseButton::Left, ""},
      {"  click 600 200   # the shop", K::Click, 600, 200, 0, TMouseButton::Left, ""},
      {"click 1 2 right", K::Click, 1, 2, 0, TMouseButton::Right, ""},
      {"click 1 2 middle\r", K::Click, 1, 2, 0, TMouseButton::Middle, ""},
      {"wait-input", K::WaitInput, 0, 0, 0, TMouseButton::Left, ""},
      {"wait-ms 1500", K::WaitMs, 0, 0, 1500, TMouseButton::Left, ""},
      {"shot out/title screen.png", K::Shot, 0, 0, 0, TMouseButton::Left, "out/title screen.png"},
      {"dump -", K::Dump, 0, 0, 0, TMouseButton::Left, "-"},
      {"save\tslot.dat ", K::Save, 0, 0, 0, TMouseButton::Left, "slot.dat"},
      {"close", K::Close, 0, 0, 0, TMouseButton::Left, ""},
  };
  for (const Case& c : cases) {
    const TScriptParse p = parseScriptLine(c.text, 4);
    // This has to be an ASSERT, since the lines below dereference the command.
    ASSERT_TRUE(p.command) << c.text << ": " << p.error;
    EXPECT_EQ(p.command->kind, c.kind) << c.text;
    EXPECT_EQ(p.command->line, 4);
    EXPECT_EQ(p.command->x, c.x) << c.text;
    EXPECT_EQ(p.command->y, c.y) << c.text;
    EXPECT_EQ(p.command->ms, c.ms) << c.text;
    EXPECT_EQ(p.command->button, c.button) << c.text;
    EXPECT_EQ(p.command->file, c.file) << c.text;
  }
  // The table has no seed column, so the parsed value is checked here on its own.
  EXPECT_EQ(parseScriptLine("seed 99", 1).command->seed, 99u);
}

TEST(ScriptCommand, BlankAndCommentLinesAreNoCommands) {
  // The lone carriage return is what an empty line of a CRLF file leaves once it is split at the
  // newline.
  for (const char* text : {"", "   ", "# only a comment", "\t# indented comment", "\r"}) {
    const TScriptParse p = parseScriptLine(text, 1);
    EXPECT_FALSE(p.command) << text;
    EXPECT_TRUE(p.error.empty()) << text;
  }
}

TEST(ScriptCommand, RefusesWhatItCannotRead) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The number 99999999999 is refused because it exceeds the 32-bit limit of 2147483647. In the
  // last row the comment is dropped before the arguments are counted, so dump is left with none. A
  // dash is refused for shot although dump accepts it.
  const Case cases[] = {
      {"jump 1 2", "unknown command 'jump'"},
      {"Click 1 2", "unknown command 'Click'"},
      {"move 1", "move takes X Y"},
      {"move 1 2 3", "move takes X Y"},
      {"move 1x 2", "bad number '1x'"},
      {"click 1 99999999999", "bad number '99999999999'"},
      {"click 1 2 both", "bad button 'both'"},
      {"wait-ms -5", "bad number '-5'"},
      {"wait-ms 1.5", "bad number '1.5'"},
      {"wait-ms", "wait-ms takes one number"},
      {"seed -1", "bad number '-1'"},
      {"wait-input now", "wait-input takes nothing"},
      {"shot", "shot takes a file"},
      {"shot -", "shot cannot write to '-'"},
      {"dump # nothing", "dump takes a file"},
  };
  for (const Case& c : cases) {
    const TScriptParse p = parseScriptLine(c.text, 1);
    EXPECT_FALSE(p.command) << c.text;
    // The texts are compared whole and hold no file name or line number; the runner puts those in
    // front when it reports the error.
    EXPECT_EQ(p.error, c.error) << c.text;
  }
}

}  // namespace
