/*
 * Feeds damaged packs, tables, scenes, saves and script lines, and files of odd kinds, to the code
 * that reads them, and notes where two results that should agree do not. fuzzLoaders runs the
 * stages of one TCampaign in turn. They share one random stream, so what a stage gets depends on
 * the stages before it. Refusing an input is a normal outcome and is only counted; broken
 * agreements become failures in the report. The loaders fill global tables and game state, so
 * tables, saves and fileKinds clear the tables at their end.
 */
#include "velmor-fuzz/fuzz_loaders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>

#include "pack/pack.h"
#include "pack/pack_format.h"
#include "platform/backends/headless/headless_platform.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "scene/adv_codec.h"
#include "scene/adv_source.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/table_image.h"
#include "state/table_ranges.h"
#include "text/cp932.h"
#include "velmor-fuzz/fuzz_inputs.h"
#include "velmor-fuzz/fuzz_scene_runs.h"
#include "velmor-pack/pack_tool.h"
#include "velmor-run/script_command.h"

namespace {

// A fresh file each time (a new inode, so the pack cache sees the change), without the flush
// to disk that the game's writer does: the campaign writes thousands.
bool writeScratch(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  const std::string tmp = path + ".new";
  {
    // The block closes the file before it is renamed.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      if (error) *error = "cannot write " + tmp;
      return false;
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    if (error) *error = "cannot rename " + tmp;
    return false;
  }
  return true;
}

// One run over the loaders. Each draw from in_ moves the stream, so a failing case comes back by
// running from the start with the same seed and the same number of cases; its own number is not
// enough.
class TCampaign {
 public:
  TCampaign(uint64_t seed, uint64_t cases, const std::string& dir)
      : in_(seed), seed_(seed), cases_(cases), dir_(dir) {}

  // Records a failure without stopping the stage, so one case can leave several; the case number
  // counts from 0 within its loader.
  void fail(const std::string& loader, uint64_t i, const std::string& what) {
    report.failures.push_back(loader + " case " + std::to_string(i) + " (seed " +
                              std::to_string(seed_) + "): " + what);
  }
  void count(bool accepted) {
    ++report.cases;
    if (accepted) ++report.accepted;
  }
  // Message boxes pile up in the headless platform; keep it small.
  void clearBoxes() { static_cast<THeadlessPlatform&>(platform()).clearMessages(); }
  std::string file(const std::string& name) const { return dir_ + "/" + name; }

  void packs();
  void tables();
  void scenes();
  void scenePlays();
  void saves();
  void scripts();
  void fileKinds();

  TFuzzReport report;

 private:
  template <class R, size_t N>
  void table(std::array<R, N>& live, TTableId id, uint64_t cases);

  TFuzzInputs in_;
  uint64_t seed_, cases_;
  std::string dir_;
};

void TCampaign::packs() {
  std::vector<uint8_t> good;
  std::string error;
  buildPack({{"a.bmp", std::vector<uint8_t>(40, 1)}, {"b.wav", {2, 3}}, {"c.mid", {}}}, good,
            error);
  const std::string path = file("p.dat");
  for (uint64_t i = 0; i < cases_; ++i) {
    const std::vector<uint8_t> bytes = in_.damage(good, good.size() + 64);
    // A scratch file that cannot be written ends the stage, as the loader would otherwise judge an
    // older file.
    if (!writeScratch(path, bytes, &error)) return fail("pack", i, error);
    std::vector<std::string> names;
    int32_t count_listed = 0;
    const bool listed = bm_packList(path, names, count_listed);
    // Asks for an entry from -1 to 51, so that an index below the first is tried too.
    const int32_t n = static_cast<int32_t>(in_.below(53)) - 1;
    std::vector<uint8_t> entry;
    std::string name;
    const bool read = bm_packRead(path, n, &entry, name);
    // An accepted read must give as many bytes as the directory in the same image states for that
    // slot.
    if (read) {
      const TPackDirectory dir = parsePackDirectory(bytes.data(), bytes.size());
      if (entry.size() != dir.slots[static_cast<size_t>(n)].size)
        fail("pack", i, "entry " + std::to_string(n) + " read with the wrong size");
    }
    std::vector<TPackEntry> entries;
    const bool tool = readPackFile(path, entries, error);
    // The counts are compared only if both readers took the file; one may refuse what the other
    // accepts.
    if (tool && listed && static_cast<int32_t>(entries.size()) != count_listed)
      fail("pack", i, "the tool and the game count different entries");
    count(read);
    clearBoxes();
  }
}

// Records that pass every range check, to damage from.
void validRecord(TBoxData&) {}
void validRecord(TTrapData&) {}
void validRecord(TItemData&) {}
void validRecord(TMonsterData& r) { r.hp = r.hp_max = 5; }
void validRecord(TRuinData&) {}
void validRecord(TCaptureData& r) { r.first_kind = r.last_kind = 1; }
void validRecord(TRoomKindData& r) { r.width = r.height = 4; }
void validRecord(TVisitorData& r) { r.hp = r.hp_max = r.sp = r.sp_max = 3; }
void validRecord(TPartyData& r) {
  r.taken.fill(-1);
  r.members = {0, 2, -1};
}

// Loads damaged images of one table into live, and parses the bytes of each one that loads a
// second time to check the verdict.
template <class R, size_t N>
void TCampaign::table(std::array<R, N>& live, TTableId id, uint64_t cases) {
  std::vector<R> records(3);
  for (R& r : records) validRecord(r);
  const std::vector<uint8_t> good = buildTableImage<R>(records);
  const std::string path = file(std::string(tableInfo(id).stem) + ".dat");
  std::string error;
  for (uint64_t i = 0; i < cases; ++i) {
    // The limit leaves room for two records more than live holds, so random bytes can make an
    // image too long for it.
    const std::vector<uint8_t> bytes = in_.damage(good, 4 + (N + 2) * R::kSize);
    if (!writeScratch(path, bytes, &error)) return fail(tableInfo(id).stem, i, error);
    live.fill({});
    const bool loaded = loadDataTable(live, path);
    if (loaded) {
      const std::optional<TRangeFault> fault = firstRangeFault(std::span<const R>(live));
      // Entries past the file's last index stay all zero, which some ranges do not allow.
      std::vector<R> parsed;
      TTableImageInfo info;
      if (parseTableImage(bytes, N, parsed, info) != TTableParse::Ok)
        fail(tableInfo(id).stem, i, "loaded a table its parser refuses");
      else if (firstRangeFault(std::span<const R>(parsed)))
        fail(tableInfo(id).stem, i, "loaded a table with a value out of range");
      (void)fault;
    }
    count(loaded);
    clearBoxes();
  }
}

void TCampaign::tables() {
  // The cases are split over nine tables, with one more each so that a small number still reaches
  // them all: 100 gives 12 per table, 108 in total.
  const uint64_t each = cases_ / 9 + 1;
  table(box_table, TTableId::Box, each);
  table(trap_table, TTableId::Trap, each);
  table(item_table, TTableId::Item, each);
  table(monster_table, TTableId::Monster, each);
  table(ruin_table, TTableId::Ruin, each);
  table(capture_table, TTableId::Capture, each);
  table(room_kind_table, TTableId::RoomKind, each);
  table(visitor_table, TTableId::Visitor, each);
  table(party_table, TTableId::Party, each);
  clearAllTables();
}

void TCampaign::scenes() {
  std::vector<uint8_t> good;
  std::string error;
  advCompileSource(
      "@filename data\n@startline\n@font ＭＳ ゴシック,18,255,,\n//あいう $num1\n"
      "@outstring\n@if $num1,>,3,x\n@slabel if_xFalse\n@endline\n",
      good, error);
  for (uint64_t i = 0; i < cases_; ++i) {
    const std::vector<uint8_t> bytes = in_.damage(good, good.size() + 64);
    const std::vector<std::string> lines = advSplitLines(advDecode(bytes));
    std::string utf8;
    const bool decompiled = advDecompile(bytes, utf8, error);
    if (decompiled) {
      // What decompiles compiles back to the same text. (Not always the same bytes: CP932
      // has a few characters twice, and the compiler writes one form.)
      std::vector<uint8_t> again;
      std::string utf8_again;
      if (advCompileSource(utf8, again, error) &&
          (!advDecompile(again, utf8_again, error) || utf8_again != utf8))
        fail("scene", i, "decompiled and compiled again, the text differs");
    }
    count(decompiled && !lines.empty());
  }
  scenePlays();
}

// Every few cases a damaged scene is played, which costs far more than decoding one.
void TCampaign::scenePlays() {
  TScenePlayer player(file("scenes"));
  const std::vector<uint8_t> good = TScenePlayer::goodScene();
  const std::string labels[] = {sj("場面"), "", sj("無い場面")};
  // 1000 cases give 1000 / 32 + 1 = 32 plays, and there is at least one.
  for (uint64_t i = 0; i < cases_ / 32 + 1; ++i) {
    const std::vector<uint8_t> bytes = in_.oneIn(8) ? good : in_.damage(good, good.size() + 64);
    const std::string problem = player.play(bytes, labels[in_.below(std::size(labels))]);
    if (!problem.empty()) fail("scene run", i, problem);
    // Accepted means here that the play ended without a problem.
    count(problem.empty());
  }
}

void TCampaign::saves() {
  clearAllTables();
  validRecord(monster_table[0]);
  validRecord(monster_table[1]);
  room_kind_table[0].width = room_kind_table[0].height = 4;
  newGame();
  const std::vector<uint8_t> good = saveImage();
  const std::string path = file("save0.dat");
  std::string error;
  for (uint64_t i = 0; i < cases_; ++i) {
    std::vector<uint8_t> bytes = in_.damage(good, kSaveSize + 8);
    // A save has exactly kSaveSize bytes, so this lets damage inside the records get past the size
    // check.
    if (in_.oneIn(2)) bytes.resize(kSaveSize, 0);  // most damage keeps the size
    TSaveRecords r;
    const bool parsed = parseSaveImage(bytes, r);
    if (parsed) {
      TSaveRecords again;
      if (!parseSaveImage(saveImageOf(r), again) || !(again == r))
        fail("save", i, "an accepted save does not write back as it was read");
    }
    if (in_.oneIn(4)) {
      if (!writeScratch(path, bytes, &error)) return fail("save", i, error);
      // The state is kept as an image to show whether a refused load left it alone.
      const std::vector<uint8_t> before = saveImage();
      // The game's path has a backslash for the leading slash: /tmp/f/save0.dat goes in as
      // \tmp/f/save0.dat. The first character is dropped whatever it is, so the scratch directory
      // must be an absolute path.
      const bool loaded = loadGame("\\" + path.substr(1));
      if (loaded != parsed) fail("save", i, "the file and the image are judged differently");
      if (!loaded && saveImage() != before) fail("save", i, "a refused save changed the game");
      clearBoxes();
    }
    count(parsed);
  }
  clearAllTables();
}

void TCampaign::scripts() {
  static const char* kGood[] = {"seed 12",      "move 10 20",  "click 5 6 right", "wait-input",
                                "wait-ms 200",  "shot a.png",  "dump -",          "save s.dat",
                                "close # done", "  # comment", "click 791 615",   ""};
  for (uint64_t i = 0; i < cases_; ++i) {
    const std::string line = kGood[in_.below(std::size(kGood))];
    const std::vector<uint8_t> bytes = in_.damage({line.begin(), line.end()}, 80);
    const TScriptParse p = parseScriptLine(std::string(bytes.begin(), bytes.end()), 1);
    // A command and an error exclude each other; having neither is let pass.
    if (p.command && !p.error.empty()) fail("script", i, "a command with an error");
    if (p.command && p.command->kind == TScriptCommand::Kind::WaitMs && p.command->ms < 0)
      fail("script", i, "a negative wait");
    count(p.command.has_value());
  }
}

// Files of every size and kind where a table, a save, a scene and a pack should be.
void TCampaign::fileKinds() {
  const std::string path = file("kind");
  for (uint64_t i = 0; i < cases_ / 8 + 1; ++i) {
    std::error_code ec;
    // Clears whatever stands there from before; a link is removed itself, not what it points to.
    std::filesystem::remove_all(path, ec);
    // The kinds are a plain file, a pipe without a writer, a directory, a link to a name that
    // should not exist and a link to a device without an end. Opening the pipe to read can wait
    // forever and the device never runs out, so a plain open and read to the end would hang.
    const uint64_t kind = in_.below(5);
    uint64_t size = 0;
    if (kind == 0) {  // sparse, up to 200 GB
      size = in_.below(uint64_t{200} << 30);
      // About half the plain files stay under 8192 bytes, as sizes up to 200 GB would hardly ever
      // fall within the limit.
      if (in_.oneIn(2)) size = in_.below(8192);
      ::close(::open(path.c_str(), O_CREAT | O_WRONLY, 0644));
      std::filesystem::resize_file(path, size, ec);
    } else if (kind == 1) {
      ::mkfifo(path.c_str(), 0644);
    } else if (kind == 2) {
      std::filesystem::create_directory(path, ec);
    } else if (kind == 3) {
      std::filesystem::create_symlink(file("nowhere"), path, ec);
    } else {
      std::filesystem::create_symlink("/dev/zero", path, ec);
    }
    const uint64_t limit = in_.below(16384);
    std::vector<uint8_t> bytes;
    const TFileRead r = readFileBounded(path, limit, bytes);
    // Only a plain file within the limit may be read, the limit included: 100 bytes pass at 100
    // and fail at 99.
    const bool ok = kind == 0 && size <= limit;
    if ((r == TFileRead::Ok) != ok) fail("file kinds", i, "kind " + std::to_string(kind));
    if (bytes.size() > limit) fail("file kinds", i, "read past the limit");
    const std::string game_path = "\\" + path.substr(1);
    // The answers of these loaders are ignored: the calls only have to come back.
    loadDataTable(trap_table, game_path);
    loadGame(game_path);
    std::vector<uint8_t> entry;
    std::string name;
    bm_packRead(game_path, 0, &entry, name);
    count(r == TFileRead::Ok);
    clearBoxes();
    std::filesystem::remove_all(path, ec);
  }
  clearAllTables();
}

}  // namespace

TFuzzReport fuzzLoaders(uint64_t seed, uint64_t cases, const std::string& scratch_dir) {
  // A platform already installed is kept, and it must be a headless one, since clearBoxes casts it
  // to that type.
  if (!platformInstalled()) installPlatform(std::make_unique<THeadlessPlatform>());
  TCampaign c(seed, cases, scratch_dir);
  c.packs();
  c.tables();
  c.scenes();
  c.saves();
  c.scripts();
  c.fileKinds();
  return c.report;
}
