/*
 * Lints a data folder built in a temporary place and looks for the expected wording among the
 * issues found. The set-up writes a good folder once and keeps the good packs in memory; a case
 * then spoils one thing on disk, calls runLint and searches the report by substring. The folder is
 * shared, so a case that changes a file has to put it back, or the cases after it see the damage.
 * Packs are restored from memory, tables are removed again, and the scene file is read before it
 * is replaced. One case lints the built game data instead.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>

#include "pack/pack_format.h"
#include "platform/bmp_encode.h"
#include "platform/files.h"
#include "scene/adv_source.h"
#include "state/table_image.h"
#include "state/table_records.h"
#include "text/cp932.h"
#include "tools/temp_folder.h"
#include "velmor-lint/rule_set.h"

namespace {

// Every byte is 255, so the picture is plain white and has nothing that could break the
// white-margin rule. The width is cast first so that the product is worked out in size_t, not int.
std::vector<uint8_t> blankBmp(int w, int h) {
  return encodeBmp24(w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 3, 255));
}

// The name comes from the entry's number, which is why issue texts read "entry 2 (2.bmp)". A case
// that swaps in a picture must pass the index it writes to, or the two numbers in the text differ.
TPackEntry picture(int n, int w, int h) { return {std::to_string(n) + ".bmp", blankBmp(w, h)}; }

// A header with no music behind it: the tag and a big-endian chunk length of 6. The fixture has to
// pass with it.
const std::vector<uint8_t> kMidi = {'M', 'T', 'h', 'd', 0, 0, 0, 6};
// The RIFF size is little-endian and counts the bytes after it: 4, just the word WAVE.
const std::vector<uint8_t> kWave = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};

// A data folder that satisfies every pack and sound rule: blank pictures of the sizes the
// screens draw, stand-in sound files. Each case changes one pack and puts it back after.
class LintRules : public ::testing::Test {
 protected:
  // Runs once, before the first case of the suite. An ASSERT that fails in here ends the set-up at
  // that point, so later files would not be written.
  static void SetUpTestSuite() {
    folder_ = new TTempFolder;
    // Made with new because the map has to outlive this function; packs_ holds the same map until
    // the suite's tear-down deletes it.
    auto& p = *new std::map<std::string, std::vector<TPackEntry>>;
    packs_ = &p;
    // Appends from number 0, so an entry's name matches its index as long as the pack was empty
    // before.
    auto many = [&](const std::string& stem, int count, int w, int h) {
      for (int i = 0; i < count; ++i) p[stem].push_back(picture(i, w, h));
    };
    many("pic1", 3, 200, 406);
    many("pic2", 7, 672, 496);
    // One pack with five picture sizes by range: 0 to 8 are 300 x 100, 9 to 12 are 200 x 40, 13
    // and 14 are 792 x 616, 15 is 390 x 150 and 16 to 20 are 481 x 91. The last is eight 60 x 90
    // frames with one pixel more each way: 8 * 60 + 1 = 481.
    for (int i = 0; i <= 20; ++i) {
      const int w = i <= 8 ? 300 : i <= 12 ? 200 : i <= 14 ? 792 : i == 15 ? 390 : 481;
      const int h = i <= 8 ? 100 : i <= 12 ? 40 : i <= 14 ? 616 : i == 15 ? 150 : 91;
      p["pic3"].push_back(picture(i, w, h));
    }
    many("pic_dm", 5, 24, 24);
    many("pic_box", 20, 100, 100);
    many("pic_trap", 20, 100, 100);
    many("pic_item", 20, 100, 100);
    many("pic_mons", 30, 150, 200);
    many("pic_ip", 10, 400, 300);
    many("pic_mp", 10, 400, 300);
    many("pic_party", 40, 220, 100);
    for (int i = 0; i < 13; ++i) p["sound1"].push_back({std::to_string(i) + ".mid", kMidi});
    for (int i = 0; i < 14; ++i) p["sound2"].push_back({std::to_string(i) + ".wav", kWave});
    for (const auto& [stem, entries] : p) write(stem, entries);
    // The game's own scene files, compiled as the data build does.
    for (const char* name : {"base", "item", "itemplace", "aitu", "walk", "strenge"}) {
      // Declared inside the loop so that each scene starts with empty buffers.
      std::vector<uint8_t> source, stored;
      std::string error;
      ASSERT_TRUE(readWholeFile(
          std::string(VELMOR_TEST_FIXTURES "/../../../content/scenes/") + name + ".txt", source));
      ASSERT_TRUE(advCompileSource(std::string(source.begin(), source.end()), stored, error))
          << error;
      ASSERT_TRUE(writeFileAtomic(folder_->file(std::string(name) + ".adv"), stored, &error))
          << error;
    }
  }
  static void TearDownTestSuite() {
    delete folder_;
    delete packs_;
  }
  // Replaces the whole pack file. ASSERT needs a function that returns void, and its failure
  // leaves just this function: the caller runs on.
  static void write(const std::string& stem, const std::vector<TPackEntry>& entries) {
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(buildPack(entries, bytes, error)) << error;
    ASSERT_TRUE(writeFileAtomic(folder_->file(stem + ".dat"), bytes, &error)) << error;
  }
  // The expected texts are joined to this path and begin with their own slash.
  static std::string data() { return folder_->path(); }

  // Static because gtest makes a new fixture object for each case, while the folder has to last
  // for the whole suite.
  static TTempFolder* folder_;
  // The good contents by file stem, without ".dat". Cases copy from here before they spoil
  // anything, since this is what they restore from.
  static std::map<std::string, std::vector<TPackEntry>>* packs_;
};
TTempFolder* LintRules::folder_ = nullptr;
std::map<std::string, std::vector<TPackEntry>>* LintRules::packs_ = nullptr;

// One issue to a line, printed when an expectation fails so that the real wording can be compared.
std::string allIssues(const TLintReport& r) {
  std::string s;
  for (const TLintIssue& i : r.issues()) s += i.text() + "\n";
  return s;
}

// Matches any part of an issue, so an expected text may stop early. A number at its end needs the
// space after it: "entry 1 " does not match "entry 10", but "entry 1" would.
bool hasIssue(const TLintReport& r, const std::string& text) {
  for (const TLintIssue& i : r.issues())
    if (i.text().find(text) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST_F(LintRules, TheFixturePasses) {
  // The other cases rest on this one: if the good folder had issues of its own, an issue found
  // after spoiling would prove less.
  const TLintReport r = runLint({data(), ""});
  EXPECT_TRUE(r.empty()) << allIssues(r);
}

TEST_F(LintRules, EachRuleFailsOnItsBadPack) {
  // The rule is a label for the failure message; the pack is a stem, used both as key into packs_
  // and as file name. The function edits a copy of the entries in place.
  struct TCase {
    const char* rule;
    const char* pack;
    std::function<void(std::vector<TPackEntry>&)> spoil;
    std::string expected;  // the whole issue text after the data folder's path
  };
  // Where entries are cut off, the first missing number equals the new size: resize(15) leaves 0
  // to 14, so 15 is reported. Some expected texts stop before the size that is asked for.
  const TCase cases[] = {
      {"an entry the code uses is missing", "pic3", [](auto& e) { e.resize(15); },
       "/pic3.dat: entry 15 is missing: raid panel, 390 x 150"},
      {"a cell of the wrong size", "pic_dm", [](auto& e) { e[2] = picture(2, 25, 24); },
       "/pic_dm.dat: entry 2 (2.bmp): map cell is 25 x 24, it must be 24 x 24"},
      {"a sheet without the one-pixel shift", "pic3", [](auto& e) { e[18] = picture(18, 480, 90); },
       "/pic3.dat: entry 18 (18.bmp): visitor figure sheet is 480 x 90, it must be a sheet of "
       "whole 60 x 90 frames from (1, 1), at least 8 across: 481 x 91"},
      {"a walking figure of the wrong height", "pic3",
       [](auto& e) { e[10] = picture(10, 200, 41); },
       "/pic3.dat: entry 10 (10.bmp): walking figure (eight 25 x 40 frames) is 200 x 41"},
      {"a spare monster picture of another size", "pic_mons",
       [](auto& e) { e.push_back(picture(30, 100, 100)); },
       "/pic_mons.dat: entry 30 (30.bmp): monster picture is 100 x 100, it must be 150 x 200"},
      {"a good that touches the canvas edge", "pic_trap",
       [](auto& e) {
         // Darkens one byte of each pixel from x = 30 to 69 on the bottom row, 99. The first such
         // pixel is (30, 99), the point the issue names.
         std::vector<uint8_t> rgb(100 * 100 * 3, 255);
         for (int x = 30; x < 70; ++x) rgb[static_cast<size_t>(99 * 100 + x) * 3] = 0;
         e[4].data = encodeBmp24(100, 100, rgb);
       },
       "/pic_trap.dat: entry 4 (4.bmp): trap picture draws at (30, 99), inside the white margin "
       "of 3 pixels its whole drawing must keep from the edge"},
      {"a good that comes one pixel too near the edge", "pic_item",
       [](auto& e) {
         // Column 97 of 100 leaves two white columns at the right, where three are asked for;
         // column 96 would still pass. Rows 3 to 96 keep the margin above and below, so the column
         // alone is at fault. The value 254 shows that a pixel one step off white already counts
         // as drawing.
         std::vector<uint8_t> rgb(100 * 100 * 3, 255);
         for (int y = 3; y < 97; ++y) rgb[static_cast<size_t>(y * 100 + 97) * 3 + 2] = 254;
         e[7].data = encodeBmp24(100, 100, rgb);
       },
       "/pic_item.dat: entry 7 (7.bmp): treasure picture draws at (97, 3)"},
      {"a picture that is no BMP", "pic1", [](auto& e) { e[1].data = kWave; },
       "/pic1.dat: entry 1 (1.bmp): character picture: not a BMP file"},
      {"a sound the player cannot play", "sound2", [](auto& e) { e[3].name = "3.avi"; },
       "/sound2.dat: entry 3 (3.avi): the sound player plays only .mp3, .mid and .wav entries"},
      {"music that is an effect", "sound1",
       [](auto& e) {
         // Name and bytes change together, so the entry is a proper wave file and the complaint is
         // about its use as music. The last case changes the bytes alone and leaves the name
         // ".mid".
         e[0] = {"0.wav", kWave};
       },
       "/sound1.dat: entry 0 (0.wav): music of the town screens must be .mid or .mp3"},
      {"an effect the code plays is missing", "sound2", [](auto& e) { e.resize(12); },
       "/sound2.dat: entry 12 is missing: battle and raid effect (.wav)"},
      {"bytes that are not what the name says", "sound1", [](auto& e) { e[5].data = kWave; },
       "/sound1.dat: entry 5 (5.mid): the bytes are not a .mid file"},
  };
  // The checks are EXPECT, not ASSERT, so a failed case still reaches the write that restores its
  // pack.
  for (const TCase& c : cases) {
    // A copy, so the good entries stay as they are. The [] of a map adds an empty pack for an
    // unknown stem, so a misspelt name in the table would not stop here.
    std::vector<TPackEntry> spoilt = (*packs_)[c.pack];
    c.spoil(spoilt);
    write(c.pack, spoilt);
    const TLintReport r = runLint({data(), ""});
    EXPECT_TRUE(hasIssue(r, data() + c.expected)) << c.rule << "\n" << allIssues(r);
    write(c.pack, (*packs_)[c.pack]);
  }
  // A pack that is not there at all.
  std::filesystem::rename(folder_->file("pic_box.dat"), folder_->file("gone"));
  // The pack is renamed, not deleted, so the same file can be moved back afterwards.
  EXPECT_TRUE(hasIssue(runLint({data(), ""}), data() + "/pic_box.dat: missing"));
  std::filesystem::rename(folder_->file("gone"), folder_->file("pic_box.dat"));
}

TEST_F(LintRules, CountsComeFromTheTablesAndReferencesFromOtherRuleSets) {
  // Tables with 21 box kinds and a party that walks as picture 5 (pic3 entry 14).
  std::vector<TBoxData> boxes(21);
  // The 21 box kinds above are numbers 0 to 20 while the pack holds 0 to 19, so entry 20 is the
  // one missing.
  std::vector<TPartyData> parties(1);
  // Walking figures start at entry 9 of pic3, so picture 5 is entry 9 + 5 = 14. The fixture holds
  // a 792 x 616 picture there, which is no row of eight 25 x 40 frames.
  parties[0].picture = 5;
  parties[0].portrait = 3;
  std::string error;
  ASSERT_TRUE(writeFileAtomic(folder_->file("boxdata.dat"),
                              buildTableImage(std::span<const TBoxData>(boxes)), &error));
  ASSERT_TRUE(writeFileAtomic(folder_->file("partydata.dat"),
                              buildTableImage(std::span<const TPartyData>(parties)), &error));
  // And a scene rule set that names two pack entries.
  std::vector<TLintRuleSet> sets = lintRuleSets();
  // Works on a copy of the standard list. The added set reports nothing itself: it leaves
  // references in the shared facts, and the issues expected below come from the standard sets.
  sets.push_back({"scenes",
                  [](const TLintInput&, TLintFacts& f, TLintReport&) {
                    // The pack named, the entry number and the place that names it, which opens
                    // the issue text. Entry 9 is past the 7 entries of pic2, numbered 0 to 6, and
                    // pic9 is a pack the fixture never writes.
                    f.references.push_back({"pic2.dat", 9, "scenes/base.txt:3"});
                    f.references.push_back({"pic9.dat", 0, "scenes/base.txt:4"});
                  },
                  nullptr});
  const TLintReport r = runLint({data(), ""}, sets);
  // Both tables go as soon as the report is made, before anything is checked, since other cases
  // count on a folder without them.
  std::filesystem::remove(folder_->file("boxdata.dat"));
  std::filesystem::remove(folder_->file("partydata.dat"));
  EXPECT_TRUE(hasIssue(r, data() + "/pic_box.dat: entry 20 is missing: treasure box picture"))
      << allIssues(r);
  EXPECT_TRUE(hasIssue(r, data() + "/pic3.dat: entry 14 (14.bmp): walking figure (eight 25 x 40 "
                                   "frames) is 792 x 616"))
      << allIssues(r);
  EXPECT_FALSE(hasIssue(r, "pic3.dat: entry 9 "));  // no party walks as picture 0 any more
  EXPECT_TRUE(hasIssue(r, "scenes/base.txt:3: names entry 9 of pic2.dat, which holds 7 entries"));
  EXPECT_TRUE(
      hasIssue(r, "scenes/base.txt:4: names the pack pic9.dat, which the data folder lacks"));
}

TEST_F(LintRules, WithTheSourcesProblemsPointAtTheManifestLine) {
  TTempFolder content;
  std::string toml = "pack = \"pic_dm.dat\"\n";
  for (int i = 0; i < 5; ++i)
    toml += "\n[[entry]]\nnumber = " + std::to_string(i) + "\nname = \"" + std::to_string(i) +
            ".bmp\"\nsource = \"c.svg\"\nuse = \"a cell\"\nsize = [24, 24]\nstatus = \"final\"\n";
  content.write("pic_dm.toml", toml);
  std::vector<TPackEntry> spoilt = (*packs_)["pic_dm"];
  spoilt[1] = picture(1, 24, 23);
  write("pic_dm", spoilt);
  TLintReport r = runLint({data(), content.path()});
  // Entry 1's table begins on line 11.
  EXPECT_TRUE(hasIssue(r, content.file("pic_dm.toml") + ":11: map cell is 24 x 23"))
      << allIssues(r);
  // The content folder holds a manifest for pic_dm alone, so the other packs are reported as
  // having none.
  EXPECT_TRUE(hasIssue(r, content.file("pic1.toml") + ": no manifest for pic1.dat"));

  spoilt.pop_back();
  write("pic_dm", spoilt);
  r = runLint({data(), content.path()});
  EXPECT_TRUE(hasIssue(r, content.file("pic_dm.toml") + ":1: the manifest lists 5 entries, " +
                              data() + "/pic_dm.dat holds 4"))
      << allIssues(r);
  EXPECT_TRUE(hasIssue(r, content.file("pic_dm.toml") + ":1: entry 4 is missing: map cell"));
  write("pic_dm", (*packs_)["pic_dm"]);
}

TEST_F(LintRules, APartysRaidIntroductionMustFitTheMessageBoxLineByLine) {
  // The same words on one line, and broken in two at the sentence.
  std::vector<TPartyData> parties(2);
  // Both parties share the name, so the line break is the one difference between them. The tables
  // take the sj() form of a text, while the issues are searched for the plain literal.
  parties[0].name = parties[1].name = sj("黒衣の魔女");
  parties[0].description = sj("光の石を狙う黒衣の魔女。その目は冷たく笑っている。");
  // The \r is the line break inside a table text. It splits the 25 characters of the first
  // description into lines of 12 and 13.
  parties[1].description = sj("光の石を狙う黒衣の魔女。\rその目は冷たく笑っている。");
  std::string error;
  ASSERT_TRUE(writeFileAtomic(folder_->file("partydata.dat"),
                              buildTableImage(std::span<const TPartyData>(parties)), &error));
  const TLintReport r = runLint({data(), ""});
  std::filesystem::remove(folder_->file("partydata.dat"));
  EXPECT_TRUE(hasIssue(r, "partydata.dat: entry 0 (黒衣の魔女)")) << allIssues(r);
  EXPECT_FALSE(hasIssue(r, "partydata.dat: entry 1 ")) << allIssues(r);
}

// Needs none of the fixture's files. It takes pic3.dat as the sign that the data was built and is
// skipped without it; otherwise packs, tables and scenes are checked together with their sources.
TEST(LintRealData, TheBuiltDataFolderPasses) {
  const std::string data = std::string(VELMOR_GAME_DIR) + "/data";
  if (!fileExists(data + "/pic3.dat")) GTEST_SKIP() << "the data build is off";
  const TLintReport r = runLint({data, VELMOR_CONTENT_DIR});
  EXPECT_TRUE(r.empty()) << allIssues(r);
}

TEST_F(LintRules, TableRulesRunOnTheDataTables) {
  // One bad table in an otherwise pack-only folder brings in the table checker, which then
  // reports the other eight as missing and names the bad one.
  const std::string bad = data() + "/boxdata.dat";
  // The stream is a temporary that closes at the end of this statement, so the two bytes are on
  // disk before the lint reads them.
  std::ofstream(bad, std::ios::binary) << "xx";
  const TLintReport r = runLint({data(), ""});
  std::remove(bad.c_str());  // the folder is shared by the other cases
  const std::string all = allIssues(r);
  EXPECT_NE(all.find("boxdata.dat"), std::string::npos) << all;
  // This table was never written here; it is named because it is missing.
  EXPECT_NE(all.find("partydata.dat"), std::string::npos) << all;
}

// Writes one table into the shared fixture for the length of a case.
template <class R>
class TTableInFixture {
 public:
  // A constructor cannot use ASSERT, which returns from the function, so a failed write is noted
  // and the case runs on.
  TTableInFixture(const std::string& path, const std::vector<R>& records) : path_(path) {
    std::string error;
    EXPECT_TRUE(writeFileAtomic(path_, buildTableImage(std::span<const R>(records)), &error))
        << error;
  }
  // Runs however the case ends, even when an ASSERT leaves it early. The object needs a name in
  // the case: an unnamed one would remove the table before runLint saw it.
  ~TTableInFixture() { std::filesystem::remove(path_); }

 private:
  std::string path_;
};

TEST_F(LintRules, ATableTextMustFitThePanelThatShowsIt) {
  // The construction screen shows a room kind's description in a panel 500 pixels wide: the
  // sentence of 31 characters on one line is cut, broken at its sentence it shows whole.
  std::vector<TRoomKindData> kinds(3);
  for (TRoomKindData& k : kinds) {
    k.name = sj("小部屋");
    k.width = k.height = 5;
  }
  // 17 and 14 characters, 31 on one line; the next kind has the same words with a \r between the
  // two sentences.
  kinds[0].description = sj("壁を含めて五マス四方の小さな部屋。作り方は最初から知っている。");
  kinds[1].description = sj("壁を含めて五マス四方の小さな部屋。\r作り方は最初から知っている。");
  kinds[2].name = sj("とても長い名前の部屋の種類です");  // too wide for a side menu entry
  // Takes the description that fits, so the long name is the one thing wrong with this kind.
  kinds[2].description = kinds[1].description;
  TTableInFixture<TRoomKindData> table(folder_->file("dmdata.dat"), kinds);
  const TLintReport r = runLint({data(), ""});
  EXPECT_TRUE(hasIssue(r,
                       "dmdata.dat: entry 0 (小部屋): its panel on the construction screen, "
                       "line 1, does not show whole: it is"))
      << allIssues(r);
  EXPECT_FALSE(hasIssue(r, "dmdata.dat: entry 1 ")) << allIssues(r);
  EXPECT_TRUE(hasIssue(
      r, "dmdata.dat: entry 2 (とても長い名前の部屋の種類です): its name in the side menu"))
      << allIssues(r);
}

TEST_F(LintRules, ACardsLinesMustFitItsArea) {
  std::vector<TMonsterData> monsters(3);
  for (TMonsterData& m : monsters) {
    m.name = sj("ポヨン");
    m.description = sj("ぷるぷるした魔物。");
  }
  // Entry 0 stays as the good example; entry 1 changes its name alone and entry 2 its description
  // alone, so each issue has one cause.
  monsters[1].name = sj("ポヨンポヨンポヨンポヨン");  // with "　：▼配置中" wider than the card
  // Nine characters five times over, 45 in all, with no line break.
  monsters[2].description = sj(
      "ぷるぷるした魔物。ぷるぷるした魔物。ぷるぷるした魔物。ぷるぷるした魔物。ぷるぷるした魔物。");
  TTableInFixture<TMonsterData> table(folder_->file("monsdata.dat"), monsters);
  const TLintReport r = runLint({data(), ""});
  EXPECT_FALSE(hasIssue(r, "monsdata.dat: entry 0 ")) << allIssues(r);
  EXPECT_TRUE(
      hasIssue(r, "monsdata.dat: entry 1 (ポヨンポヨンポヨンポヨン): its monster card, line 1"))
      << allIssues(r);
  EXPECT_TRUE(hasIssue(r, "monsdata.dat: entry 2 (ポヨン): its monster card's description"))
      << allIssues(r);
}

TEST_F(LintRules, AScenePageMustFitItsTextWindow) {
  // The prologue as it was: six lines in a box that shows five whole.
  std::vector<uint8_t> source, stored;
  ASSERT_TRUE(readWholeFile(std::string(VELMOR_CONTENT_DIR) + "/scenes/base.txt", source));
  std::string text(source.begin(), source.end());
  // The end of one page and the start of the next, matched exactly. Putting an empty line in its
  // place takes out the @outstring between them, so both pages run together as one.
  const std::string split = "//ひとりしかいなかった。\n@outstring\n@drawbmp\n//＞ロスカル\n";
  const size_t at = text.find(split);
  // Stops the case if the scene's wording has changed; replace would throw on npos.
  ASSERT_NE(at, std::string::npos);
  text.replace(at, split.size(), "//ひとりしかいなかった。\n//\n");
  std::string error;
  ASSERT_TRUE(advCompileSource(text, stored, error)) << error;
  const std::string path = folder_->file("base.adv");
  // Scene files are not in packs_, so the good bytes are read back from the folder before they are
  // overwritten.
  std::vector<uint8_t> kept;
  ASSERT_TRUE(readWholeFile(path, kept));
  ASSERT_TRUE(writeFileAtomic(path, stored, &error)) << error;
  const TLintReport r = runLint({data(), ""});
  // Restored before the checks, so a failed expectation leaves a good scene for the other cases.
  ASSERT_TRUE(writeFileAtomic(path, kept, &error)) << error;
  EXPECT_TRUE(hasIssue(r, "base.adv:")) << allIssues(r);
  EXPECT_TRUE(hasIssue(r, "the page does not show whole in its text window (720 x 148"))
      << allIssues(r);
}
