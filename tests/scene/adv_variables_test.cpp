// Values, substitution, "@hen", "@random", "@goto" and "@if".
#include <gtest/gtest.h>

#include "platform/random.h"
#include "scene/adv_commands.h"
#include "scene/adv_script_error.h"
#include "scene/adv_state.h"
#include "scene/adv_values.h"
#include "text/cp932.h"

namespace {

// The commands work on the shared state `adv`, not on arguments, so the fixture points adv.vars at
// its own variables and the tests read the results from there.
class AdvVariables : public ::testing::Test {
 protected:
  void SetUp() override {
    adv.vars = &vars;
    // `adv` outlives a single test, so lines and position left by an earlier one have to go.
    adv.lines.clear();
    adv.line_index = 0;
    vars.num[1] = 7;
    vars.num[2] = 4;
    vars.num[3] = 3;
    vars.flag[3] = 9;
    vars.strings[0] = "HP";
    vars.player_name = sj("ノア");
    vars.ran = 5;
  }
  // `vars` dies with the fixture; the shared pointer must not be left pointing at it.
  void TearDown() override { adv.vars = nullptr; }
  // Commands take a std::string they may change. Passing by value gives them a copy, and lets the
  // tests hand in literals.
  bool run(bool (*command)(std::string&), std::string line) { return command(line); }
  TAdvVars vars;
};

}  // namespace

// A flag reads as 0 or 1 whatever it holds: flag 3 is 9 and gives "1". A term must start with "$"
// to be looked up, so " $num1" stays as it is, and "$1F" is passed on unconverted. Text after
// "$name" is ignored, but a number needs exactly one digit.
TEST_F(AdvVariables, TermValues) {
  struct TCase {
    const char* term;
    std::string value;
  } cases[] = {
      {"$num1", "7"},      {"$flag3", "1"},   {"$flag4", "0"},   {"$string0", "HP"},
      {"$name", sj("ノア")}, {"$nameX", sj("ノア")}, {"$ran", "5"}, {" $num1", " $num1"},
      {"42", "42"},        {"$1F", "$1F"},
  };
  for (const TCase& c : cases) EXPECT_EQ(advTermValue(vars, c.term), c.value) << c.term;
  for (const char* bad : {"$num", "$num12", "$flagx", "$string"})
    EXPECT_THROW(advTermValue(vars, bad), TScriptError) << bad;
}

TEST_F(AdvVariables, SubstitutionInText) {
  struct TCase {
    std::string line;
    std::string result;
  } cases[] = {
      {"$num1 G", "7 G"},
      {"$num12", "72"},                // one digit only
      {"$flag3", "$flag3"},            // flags are not shown
      {"$name:$string0/$ran", sj("ノア") + ":HP/5"},
      {"no vars", "no vars"},
  };
  for (const TCase& c : cases) EXPECT_EQ(advSubstitute(vars, c.line), c.result) << c.line;
  // A value that is itself a variable name is replaced again.
  vars.strings[1] = "$num3";
  // Goes in two steps: "[$string1]" becomes "[$num3]", and that becomes "[3]".
  EXPECT_EQ(advSubstitute(vars, "[$string1]"), "[3]");
  // ...but one that names itself would never end.
  vars.strings[1] = "$string1";
  EXPECT_THROW(advSubstitute(vars, "$string1"), TScriptError);
  EXPECT_THROW(advSubstitute(vars, "$num"), TScriptError);
}

// Each operator is applied to the result so far: 3 + 5 is 8, times 2 is 16, where precedence would
// give 13. With no operator between them the later value replaces the earlier, so "5,7" gives 7.
// Overflow wraps to the other end of the range.
TEST_F(AdvVariables, NumberAssignmentsRunLeftToRight) {
  struct TCase {
    const char* line;
    int32_t result;
  } cases[] = {
      {"@hen $num0 =5,+,$num2", 9},
      {"@hen $num0 =5,7", 7},
      {"@hen $num0 =$num3,+,5,*,2", 16},  // no precedence
      {"@hen $num0 =-7,div,2", -3},       // towards zero
      {"@hen $num0 =-7,mod,2", -1},       // sign of the dividend
      {"@hen $num0 =2147483647,+,1", INT32_MIN},
      {"@hen $num0 =$1F", 31},
      {"@hen $num0 =3,+", 3},  // an operator last ends the command after the 3 is stored
      {"@hen $num0=4", 4},
  };
  for (const TCase& c : cases) {
    // A value no case expects, so a command that stores nothing cannot pass on the result of the
    // case before.
    vars.num[0] = -99;
    EXPECT_TRUE(run(advHen, c.line));
    EXPECT_EQ(vars.num[0], c.result) << c.line;
  }
}

TEST_F(AdvVariables, FlagAndTextAssignments) {
  run(advHen, "@hen $flag1 =1");
  EXPECT_EQ(vars.flag[1], 1);
  run(advHen, "@hen $flag1 =2,+");  // operator last: nothing stored
  EXPECT_EQ(vars.flag[1], 1);
  // 255 + 2 is 257, which leaves 1 in a byte.
  run(advHen, "@hen $flag2 =255,+,2");
  EXPECT_EQ(vars.flag[2], 1);  // low 8 bits
  EXPECT_THROW(run(advHen, "@hen $flag1 =$num1"), TScriptError);  // operands are literal

  run(advHen, "@hen $name =$name,+," + sj("さん"));
  EXPECT_EQ(vars.player_name, sj("ノアさん"));
  // Fifteen two-byte characters are 30 bytes; the 20 that fit are the first ten.
  run(advHen, "@hen $string2 =" + sj("あいうえおかきくけこさしすせそ"));
  EXPECT_EQ(vars.strings[2], sj("あいうえおかきくけこ"));  // cut to 20 bytes
  // With text, an operator in last place does no harm: "a7" is stored, whereas the flag above kept
  // its old value.
  run(advHen, "@hen $string3 =a,+,$num1,+");
  EXPECT_EQ(vars.strings[3], "a7");
}

// "$num12" is a fault as a target, though in text it reads as "$num1" followed by a 2. The divisor
// $num9 is one SetUp does not set.
TEST_F(AdvVariables, AssignmentFaultsAreScriptErrors) {
  for (const char* line : {"@hen $num0 =1,div,0", "@hen $num0 =1,mod,$num9", "@hen $num0 =x",
                           "@hen $num0 5", "@hen $num12 =1", "@hen $numa =1", "@hen $zz =1",
                           "@hen $num0 =", "@hen $string =a"})
    EXPECT_THROW(run(advHen, line), TScriptError) << line;
}

TEST_F(AdvVariables, RandomDrawsBelowN) {
  seedRandom(1);
  // Below 1 there is just 0, so this result does not depend on the seed.
  run(advRandom, "@random =1");
  EXPECT_EQ(vars.ran, 0);
  for (int i = 0; i < 50; ++i) {
    run(advRandom, "@random =6");
    EXPECT_GE(vars.ran, 0);
    EXPECT_LT(vars.ran, 6);
  }
  EXPECT_THROW(run(advRandom, "@random =0"), TScriptError);
  EXPECT_THROW(run(advRandom, "@random =-3"), TScriptError);
  EXPECT_THROW(run(advRandom, "@random =x"), TScriptError);
}

TEST_F(AdvVariables, GotoPrefersSubLabelAndIfPicksItsBranch) {
  adv.lines = {"@startline", "@label a", "@slabel a", "@slabel if_tTrue", "@slabel if_tFalse",
               "@SLABEL IF_uTRUE"};
  run(advGoto, "@goto a");
  // The plain label at index 1 comes first, yet the jump goes to the "@slabel" at index 2.
  EXPECT_EQ(adv.line_index, 2);
  adv.line_index = 0;
  run(advGoto, "@goto missing");
  EXPECT_EQ(adv.line_index, 0);

  // The last field names a pair of sub-labels: a true test goes to "if_tTrue" (3), a false one to
  // "if_tFalse" (4). "1,=>,1" takes the False branch although the numbers are equal. "1,>,2,none"
  // is false and has no such label, so the position stays at 0.
  struct TCase {
    const char* line;
    int32_t target;
  } cases[] = {
      {"@if 3,<=,$num3,t", 3}, {"@if 3,<,3,t", 4},  {"@if $num1,<>,7,t", 4},
      {"@if 1,=>,1,t", 4},     {"@if 7,=,$num1,u", 5}, {"@if 1,>,2,none", 0},
  };
  for (const TCase& c : cases) {
    adv.line_index = 0;
    run(advIf, c.line);
    EXPECT_EQ(adv.line_index, c.target) << c.line;
  }
  EXPECT_THROW(run(advIf, "@if 1,<,2"), TScriptError);
  EXPECT_THROW(run(advIf, "@if a,<,2,t"), TScriptError);
}
