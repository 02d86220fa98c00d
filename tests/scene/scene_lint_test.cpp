// The scene checks: each rule fails on a small bad script, and the game's own scene files pass.
#include "scene/scene_lint.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "pack/pack_format.h"
#include "platform/files.h"
#include "scene/adv_codec.h"
#include "scene/adv_source.h"
#include "text/cp932.h"

namespace fs = std::filesystem;

namespace {

// A data folder with packs of `entries` dummy entries each, as the scenes name them.
std::string makeDataDir(const std::string& name, int entries) {
  // The packs go in a folder named data below a parent of their own, and each test passes a
  // different name, so tests do not see each other's files.
  const fs::path dir = fs::temp_directory_path() / ("velmor_lint_" + name) / "data";
  // The whole parent is removed first, because GameScenesPass writes .adv files here and an
  // earlier run must not leave any behind.
  fs::remove_all(dir.parent_path());
  fs::create_directories(dir);
  std::vector<TPackEntry> list;
  // Entries are numbered from 0, so a pack of 5 ends at entry 4. The three bytes are no picture or
  // sound; what matters here is how many entries there are.
  for (int i = 0; i < entries; ++i) list.push_back({std::to_string(i) + ".bmp", {1, 2, 3}});
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(buildPack(list, bytes, error)) << error;
  // Every pack gets the same bytes and so the same entry count. pic9.dat is not among them, and
  // the missing pack case below depends on that.
  for (const char* pack : {"pic1.dat", "pic2.dat", "pic3.dat", "pic_ip.dat", "pic_party.dat",
                           "pic_mons.dat", "sound1.dat", "sound2.dat"})
    EXPECT_TRUE(writeFileAtomic((dir / pack).string(), bytes));
  return dir.string();
}

// The script is turned into CP932 before it is split into lines, while the labels are handed over
// in UTF-8 as the tables write them. The result holds one string per fault, each with the file
// name and the line counted from 1.
std::vector<std::string> lint(const std::string& script_utf8, const std::string& data_dir,
                              const std::vector<std::string>& labels = {}) {
  std::vector<std::string> errors;
  lintSceneLines("t.adv", advSplitLines(sj(script_utf8)), labels, data_dir, errors);
  return errors;
}

}  // namespace

TEST(SceneLint, EachRuleFailsOnItsFault) {
  const std::string data = makeDataDir("rules", 5);
  const std::string head = "@filename data\n@startline\n@endline\n";
  struct TCase {
    std::string script;
    std::vector<std::string> labels;
    const char* error;  // expected in the one error reported
  } cases[] = {
      {head + "@label a\n@endline", {"a", "盗賊3"}, "t.adv:1: the game plays 盗賊3"},
      {head + "//そして@outstring", {}, "t.adv:4: text line holds the command @outstring"},
      {head + "//見て@drawbmpを", {}, "holds the command @drawbmp"},
      {head + "//@hen $num0 =1", {}, "begins with the command @hen"},
      {head + "@goto nowhere", {}, "t.adv:4: @goto to \"nowhere\""},
      {head + "@if 1,<,2,x\n@slabel if_xTrue", {}, "no line \"@slabel if_xFalse\""},
      {head + "@select q,3\n@slabel sel_q1\n@slabel sel_q2", {}, "no line \"@slabel sel_q3\""},
      {head + "@select q,7", {}, "1..6 rows"},
      {head + "@bitmap pic2.dat,5,rect(0,0,1,1),100,1,0", {}, "pic2.dat has no entry 5 (it has 5)"},
      {head + "@dialog,pic9.dat,0,rect(0,0,1,1),100", {}, "pack pic9.dat is missing"},
      {head + "@playsound ..\\data\\sound1.dat,0,1", {}, "is missing (or outside the game folder)"},
      {head + "@label a\n@LABEL A", {}, "t.adv:5: label \"@LABEL A\" already stands on line 4"},
      {"@startline\n@endline", {}, "not a scene file"},
      {head + "@label p\n@font ＭＳ Ｐゴシック,18,0,,\n@dialog "
              "RGB,0,0,0,rect(0,0,300,60),100\n//あ\n//い\n//う\n@outstring",
       {},
       "t.adv:9: the page does not show whole"},
      {head + "@label p\n@font ＭＳ Ｐゴシック,18,0,,\n@dialog "
              "RGB,0,0,0,rect(0,0,100,200),100\n//あいうえおかきくけこ\n@orderstring 10",
       {},
       "the box is 100"},
  };
  for (const TCase& c : cases) {
    const std::vector<std::string> errors = lint(c.script, data, c.labels);
    // Exactly one error is wanted, so a new case must be free of every other fault. The assertion
    // also guards errors[0] below, and it ends the test at the first bad case.
    ASSERT_EQ(errors.size(), 1u) << c.script << "\n" << (errors.empty() ? "" : errors[0]);
    // A case may give just a part of the message, so the search accepts it anywhere in the text.
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
  }
}

TEST(SceneLint, CleanScriptPasses) {
  const std::string data = makeDataDir("clean", 5);
  // Each line comes close to a rule without breaking it: sound entry 4 is the last of 5, the
  // picture number is a variable that has no value yet, the text begins with a variable and not a
  // command, and @if and @select have all their @slabel lines.
  const std::string script =
      "@filename data\n@startline\n@endline\n@label 盗賊0\n"
      "@bitmap pic_party.dat,$num2,rect(0,0,10,10),100,0,1\n@playsound sound1.dat,4,1\n"
      "//$num1 と書いても良い\n@if $num1,=,0,x\n@slabel if_xTrue\n@slabel if_xFalse\n"
      "@select q,2\n@slabel sel_q1\n@slabel sel_q2\n@goto 盗賊0\n@endline\n";
  // Comparing with an empty list, instead of asking whether it is empty, makes a failure print the
  // errors.
  EXPECT_EQ(lint(script, data, {"盗賊0"}), std::vector<std::string>{});
}

TEST(SceneLint, GameScenesPass) {
  // The six sources compiled as the build does, against packs that hold every entry.
  const std::string data = makeDataDir("game", 50);
  for (const char* name : {"base", "item", "itemplace", "aitu", "walk", "strenge"}) {
    std::vector<uint8_t> source, stored;
    ASSERT_TRUE(readWholeFile(
        std::string(VELMOR_TEST_FIXTURES "/../../../content/scenes/") + name + ".txt", source));
    std::string error;
    // The sources are text and lintScenes is given compiled files, so each one is compiled first.
    // A source that does not compile stops the test here with its own message.
    ASSERT_TRUE(advCompileSource(std::string(source.begin(), source.end()), stored, error))
        << error;
    ASSERT_TRUE(writeFileAtomic(data + "/" + name + ".adv", stored));
  }
  std::vector<std::string> errors;
  EXPECT_TRUE(lintScenes(data, errors));
  for (const std::string& e : errors) ADD_FAILURE() << e;
  // And a missing file is reported by name.
  fs::remove(data + "/walk.adv");
  errors.clear();
  EXPECT_FALSE(lintScenes(data, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("walk.adv:1: the scene file is missing"), std::string::npos);
}
