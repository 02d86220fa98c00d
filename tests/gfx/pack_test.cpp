/*
 * Runs the pack functions on real files in a scratch folder: reading an entry, listing the names,
 * loading or drawing a picture entry and writing an entry out to a file. A test builds the pack in
 * memory, may spoil some of its bytes, stores it with writePack and then calls the function it
 * checks. Failures are judged by the return value, the output arguments and the message boxes the
 * headless platform records. Those messages add up during a test, so clearMessages comes before a
 * later part that checks them exactly.
 */
#include "pack/pack.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "draw_test_support.h"
#include "gfx/pack_picture.h"
#include "pack/pack_format.h"
#include "pack/pack_target.h"
#include "platform/bmp_encode.h"
#include "platform/files.h"
#include "platform/le_bytes.h"
#include "text/cp932.h"

namespace {

std::vector<uint8_t> bmpBytes(const TPicture& p) {
  return encodeBmp24(p.width(), p.height(), p.bytes());
}

// A failed build is only recorded as a test failure; the test goes on with whatever out holds.
std::vector<uint8_t> packBytes(const std::vector<TPackEntry>& entries) {
  std::vector<uint8_t> out;
  std::string error;
  EXPECT_TRUE(buildPack(entries, out, error)) << error;
  return out;
}

// Gives each test its own platform and scratch folder. pic.dat does not exist until writePack is
// called, which the tests for a missing pack rely on.
class PackTest : public THeadlessTest {
 protected:
  void SetUp() override {
    // Installs the platform and sets headless, through which the tests read the messages.
    THeadlessTest::SetUp();
    std::filesystem::create_directory(folder.path() + "/data");
    path = folder.path() + "\\data\\pic.dat";  // a game path, as the screens pass it
  }
  void writePack(const std::vector<uint8_t>& bytes) {
    // The file calls need the host's form of the game path. A failed ASSERT here leaves only
    // writePack, not the test that called it.
    ASSERT_TRUE(writeFileAtomic(hostPath(path), bytes));
  }
  TScratchFolder folder;
  std::string path;
  // The data is 5, 3 and 0 bytes long: an entry without data is valid and reads as an empty
  // stream.
  const std::vector<TPackEntry> entries = {
      {"title.bmp", {1, 2, 3, 4, 5}}, {sj("効果音.wav"), {9, 8, 7}}, {"empty.mid", {}}};
};

TEST_F(PackTest, ReadsEachEntryAsStoredInTheFile) {
  const std::vector<uint8_t> file = packBytes(entries);
  writePack(file);
  const TPackDirectory dir = parsePackDirectory(file.data(), file.size());
  for (int32_t n = 0; n < 3; ++n) {
    std::vector<uint8_t> stream = {42, 42};  // a used stream is emptied first
    std::string name;
    ASSERT_TRUE(bm_packRead(path, n, &stream, name)) << n;
    EXPECT_EQ(name, entries[n].name);
    const auto& slot = dir.slots[n];
    // The expected bytes are cut out of the file itself at the slot's offset and size, so this
    // checks the stored form and not the input given to buildPack.
    EXPECT_EQ(stream, std::vector<uint8_t>(file.begin() + slot.offset,
                                           file.begin() + slot.offset + slot.size));
  }
  // Names are added behind what the list already holds, while count covers only the pack's own
  // three.
  std::vector<std::string> list = {"kept"};
  int32_t count = -1;
  ASSERT_TRUE(bm_packList(path, list, count));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(list, (std::vector<std::string>{"kept", "title.bmp", sj("効果音.wav"), "empty.mid"}));
  EXPECT_TRUE(headless->messages().empty());
}

TEST_F(PackTest, NamesAreCutAtTheirZeroOrAt31Bytes) {
  // Slot 0 holds a name of exactly 31 bytes. Slot 1 is then overwritten through its whole name
  // field, so only the length limit can end its name.
  std::vector<uint8_t> file = packBytes({{std::string(31, 'a'), {1}}, {"b", {2}}});
  std::memset(&file[kPackDirectoryOffset + kPackSlotSize], 'b', kPackNameField);  // no zero
  writePack(file);
  std::vector<uint8_t> stream;
  std::string name;
  ASSERT_TRUE(bm_packRead(path, 0, &stream, name));
  EXPECT_EQ(name, std::string(31, 'a'));
  ASSERT_TRUE(bm_packRead(path, 1, &stream, name));
  EXPECT_EQ(name, std::string(31, 'b'));
}

TEST_F(PackTest, SeesAPackRewrittenSinceTheLastRead) {
  writePack(packBytes({{"a.bmp", {1, 1}}}));
  std::vector<uint8_t> stream;
  std::string name;
  ASSERT_TRUE(bm_packRead(path, 0, &stream, name));
  // The new pack has an entry 1 and the old one had none, so a directory kept from the first read
  // would make the next read fail.
  writePack(packBytes({{"b.bmp", {2, 2, 2}}, {"c.bmp", {3}}}));
  ASSERT_TRUE(bm_packRead(path, 1, &stream, name));
  EXPECT_EQ(name, "c.bmp");
  EXPECT_EQ(stream, std::vector<uint8_t>{3});
}

// Every refused read: its message, false, an empty stream.
TEST_F(PackTest, RefusedReadsShowTheirMessage) {
  // spoil changes a good pack's bytes before they are written. message may be just the start of
  // the expected text.
  struct TCase {
    const char* what;
    int32_t n;
    void (*spoil)(std::vector<uint8_t>&);
    std::string message;  // "@" stands for the pack's path
  };
  const auto none = [](std::vector<uint8_t>&) {};
  const TCase cases[] = {
      {"entry number equal to the count", 3, none, "ファイル数より引数の数が多いです。:3"},
      {"negative entry number", -1, none, "ファイル数より引数の数が多いです。:-1"},
      {"count above 50", 0, [](std::vector<uint8_t>& f) { f[0] = 51; },
       "パックファイルを読み込めません。\r@\r目録の項目数が51個になっています（50個まで）。"},
      {"no entries before the data", 0, [](std::vector<uint8_t>& f) { f[0] = 0; },
       "パックファイルを読み込めません。\r@\r目録に項目がないのに、そのあとに"},
      {"offset past the end", 1,
       [](std::vector<uint8_t>& f) {
         // Byte 36 of a slot starts its offset, byte 32 its size. With the offset at the file's
         // length, entry 1's 3 bytes would end 3 past the end.
         writeU32LE(&f[kPackDirectoryOffset + kPackSlotSize + 36], static_cast<uint32_t>(f.size()));
       },
       "@のエントリー1はファイルの終わりを越えています。"},
      {"size past the end", 0,
       [](std::vector<uint8_t>& f) { writeU32LE(&f[kPackDirectoryOffset + 32], 0xFFFFFFFFu); },
       "@のエントリー0はファイルの終わりを越えています。"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so the damage of one case does not reach the next.
    std::vector<uint8_t> file = packBytes(entries);
    c.spoil(file);
    writePack(file);
    headless->clearMessages();
    // Both outputs start with a value, which shows that a refused read empties the stream but
    // leaves the name as it was.
    std::vector<uint8_t> stream = {1};
    std::string name = "before";
    EXPECT_FALSE(bm_packRead(path, c.n, &stream, name));
    EXPECT_TRUE(stream.empty());
    EXPECT_EQ(name, "before");
    std::string expected = c.message;
    if (const size_t at = expected.find('@'); at != std::string::npos)
      expected.replace(at, 1, path);
    ASSERT_EQ(messageTexts().size(), 1u);
    // rfind from position 0 can match only at the start, so this is a prefix test; the message may
    // go on after the expected text.
    EXPECT_EQ(messageTexts()[0].rfind(expected, 0), 0u) << messageTexts()[0];
  }
}

TEST_F(PackTest, MissingPackAndMissingStream) {
  std::vector<uint8_t> stream;
  std::string name;
  std::vector<std::string> list;
  int32_t count = 0;
  EXPECT_FALSE(bm_packRead(path, 0, &stream, name));
  EXPECT_FALSE(bm_packList(path, list, count));
  // This call returns nothing, so its failure shows as the name "0" and a message.
  bm_packToFile(path, 0, "out", name);
  EXPECT_EQ(name, "0");
  const std::string missing = path + "は存在しません。";
  EXPECT_EQ(messageTexts(), (std::vector<std::string>{missing, missing, missing}));

  writePack(packBytes(entries));
  headless->clearMessages();
  EXPECT_FALSE(bm_packRead(path, 0, nullptr, name));
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"メモリーストリームが初期化されていません"});
}

// A pack that is there but no pack at all: the box and stderr name it and say why, at once
// (a FIFO would block, a 200 GB sparse file would pass for an empty pack).
TEST_F(PackTest, AFileThatCannotBeAPackIsNamedWithItsReason) {
  struct TCase {
    const char* what;
    void (*make)(const std::string& host);
    std::string box_reason, stderr_reason;
  };
  const TCase cases[] = {
      {"200 GB sparse",
       [](const std::string& host) {
         std::ofstream(host).close();
         // Only the length is set and no data is written. The shift needs 64 bits: 200 << 30 is
         // 214,748,364,800, too large for an int.
         std::filesystem::resize_file(host, uint64_t{200} << 30);
       },
       "ファイルが大きすぎます（上限 " + std::to_string(kPackFileLimit) + " バイト）。",
       "larger than the " + std::to_string(kPackFileLimit) + " bytes a pack may hold"},
      {"FIFO", [](const std::string& host) { ASSERT_EQ(::mkfifo(host.c_str(), 0600), 0); },
       "通常のファイルではありません（フォルダー、FIFO、デバイスなど）。", "not a regular file"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The path has to be free, since mkfifo fails where the sparse file of the case before still
    // stands. On the first round there is nothing to remove, which is no error.
    std::filesystem::remove(hostPath(path));
    c.make(hostPath(path));
    headless->clearMessages();
    // Capturing starts just before the load and ends before the next case, as gtest allows one
    // stderr capture at a time.
    testing::internal::CaptureStderr();
    TPicture picture = solidPicture(2, 2, {1, 2, 3});
    EXPECT_FALSE(bm_picLoad(path, 0, picture));
    const std::string err = testing::internal::GetCapturedStderr();
    // The box names the pack by its game path, stderr by its host path.
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"パックファイルを読み込めません。\r" + path +
                                                       "\r" + c.box_reason});
    EXPECT_EQ(err, "velmor: refused the pack " + hostPath(path) + ": " + c.stderr_reason + "\n");
  }
  std::filesystem::remove(hostPath(path));
}

TEST_F(PackTest, ListRefusesACountAbove50ByNameAndWhy) {
  std::vector<uint8_t> file = packBytes(entries);
  // The count starts at byte 0. The rest of the pack stays as built, so the count is the one
  // reason to refuse it.
  file[0] = 200;
  writePack(file);
  std::vector<std::string> list;
  int32_t count = -1;
  EXPECT_FALSE(bm_packList(path, list, count));
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(messageTexts(),
            std::vector<std::string>{"パックファイルを読み込めません。\r" + path +
                                     "\r目録の項目数が200個になっています（50個まで）。"});
}

TEST_F(PackTest, PictureEntriesDecodeAndOthersLeaveThePictureAlone) {
  const TPicture source = patternPicture(3, 2);  // rows of 9 bytes padded to 12
  std::vector<uint8_t> huge = bmpBytes(source);
  // Bytes 18 and 22 of a BMP hold its width and height. A negative height means rows stored from
  // the top down, so the size asked for is 100000 x 100000 x 3 bytes.
  writeI32LE(&huge[18], 100000);  // a header that would ask for 30 GB
  writeI32LE(&huge[22], -100000);
  std::vector<uint8_t> cut = bmpBytes(source);
  // 30 bytes end inside the BMP header, after the width and height but before any pixel.
  cut.resize(30);
  writePack(packBytes({{"pic.bmp", bmpBytes(source)},
                       {"empty.bmp", {}},
                       {"text.bmp", {'h', 'i'}},
                       {"huge.bmp", huge},
                       {"cut.bmp", cut}}));
  TPicture picture = solidPicture(5, 5, {1, 2, 3});
  // Loading replaces size and pixels, but the font belongs to the target and must outlive it.
  picture.font.size = 17;
  ASSERT_TRUE(bm_picLoad(path, 0, picture));
  EXPECT_EQ(picture.bytes(), source.bytes());
  EXPECT_EQ(picture.width(), 3);
  EXPECT_EQ(picture.font.size, 17);

  // Entries 1 to 4 exist but do not decode; 5 equals the entry count and is out of range.
  for (int32_t n : {1, 2, 3, 4, 5}) {
    TPicture kept = solidPicture(4, 4, {7, 7, 7});
    EXPECT_FALSE(bm_picLoad(path, n, kept)) << n;
    EXPECT_EQ(kept.bytes(), solidPicture(4, 4, {7, 7, 7}).bytes());
  }
  // Only the bad entry number has a message; a decoder failure goes to the developer's log.
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"ファイル数より引数の数が多いです。:5"});
}

TEST_F(PackTest, APackWrittenAgainDecodesItsNewPicture) {
  const TPicture first = patternPicture(3, 2);
  const TPicture second = solidPicture(3, 2, {9, 8, 7});
  TPicture picture;
  for (int32_t round = 0; round < 3; ++round) {
    // The rounds use first, second, first. Both pictures are 3 x 2, so the packs are equally long
    // and the file's length cannot tell that it was rewritten.
    const TPicture& source = round % 2 == 0 ? first : second;
    writePack(packBytes({{"pic.bmp", bmpBytes(source)}}));
    ASSERT_TRUE(bm_picLoad(path, 0, picture));
    EXPECT_EQ(picture.bytes(), source.bytes()) << round;
    ASSERT_TRUE(bm_picLoad(path, 0, picture));  // the second read is the same picture
    EXPECT_EQ(picture.bytes(), source.bytes()) << round;
  }
}

// The screens' pack pictures: drawn in their own size at the point given, or not at all.
TEST_F(PackTest, APackPictureIsDrawnAtItsPointOrNotAtAll) {
  const TPicture source = patternPicture(3, 2);
  writePack(packBytes({{"pic.bmp", bmpBytes(source)}, {"text.bmp", {'h', 'i'}}}));
  const TPicture ground = solidPicture(6, 5, {7, 7, 7});
  TPicture target = ground;
  ASSERT_TRUE(drawPackPicture(path, 0, target, 2, 1));
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 6; ++x) {
      // A 3 x 2 picture at (2, 1) covers columns 2 to 4 and rows 1 to 2; target pixel (4, 2) comes
      // from source pixel (2, 1).
      const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
      const TColor want = inside ? source.pixel(x - 2, y - 1) : TColor{7, 7, 7};
      EXPECT_EQ(target.pixel(x, y), want) << x << "," << y;
    }

  const std::string missing = folder.path() + "\\data\\none.dat";
  // In turn: an entry that is no picture, a number equal to the count of 2, and a pack that does
  // not exist.
  for (const auto& [pack, n] : {std::pair{path, 1}, std::pair{path, 2}, std::pair{missing, 0}}) {
    target = ground;
    EXPECT_FALSE(drawPackPicture(pack, n, target, 2, 1)) << pack << " " << n;
    EXPECT_EQ(target.bytes(), ground.bytes()) << pack << " " << n;
  }
}

TEST(PackTarget, ExtensionAndFolderRules) {
  struct TCase {
    std::string target, entry;
    bool ok;
    std::string expected;
  };
  // The entry's extension replaces the target's, and an entry without one adds none. Both
  // separators are accepted and come out as "/", with a leading ".\" dropped. In CP932 a
  // character's second byte can equal "\", so splitting byte by byte would cut such a name in two.
  // Refused are targets that climb out, start at a root or drive, have no file name, or would get
  // a ":" from the entry's extension.
  const TCase cases[] = {
      {"play1", "song.mid", true, "play1.mid"},
      {"out.wav", "song.mid", true, "out.mid"},
      {"sub\\out.mp3", "a.wav", true, "sub/out.wav"},
      {".\\sub/out", "a.wav", true, "sub/out.wav"},
      {"noext", "entry", true, "noext"},
      {sj("ソ"), "a.mid", true, sj("ソ") + ".mid"},  // its second byte is "\"
      {"..\\out", "a.mid", false, ""},
      {"sub\\..\\..\\out", "a.mid", false, ""},
      {"C:\\out", "a.mid", false, ""},
      {"\\out", "a.mid", false, ""},
      {"/tmp/out", "a.mid", false, ""},
      {"out", "a.:x", false, ""},
      {"sub\\", "noext", false, ""},
  };
  for (const TCase& c : cases) {
    std::string rel, why;
    EXPECT_EQ(packTargetPath(c.target, c.entry, rel, why), c.ok) << c.target << " " << why;
    if (c.ok) {
      EXPECT_EQ(rel, c.expected) << c.target;
    }
  }
}

TEST_F(PackTest, PackToFileWritesIntoTheCurrentFolderOnly) {
  writePack(packBytes(entries));
  const std::string cwd = currentFolder();
  // The output path is relative to the current folder, which belongs to the whole process, so it
  // is set back at the end. The checks in between are EXPECTs, so a failing one does not skip
  // that.
  ASSERT_EQ(::chdir(folder.path().c_str()), 0);
  std::string name;
  bm_packToFile(path, 1, "play1.xyz", name);
  EXPECT_EQ(name, sj("効果音.wav"));
  std::vector<uint8_t> written;
  EXPECT_TRUE(readWholeFile(folder.path() + "/play1.wav", written));
  EXPECT_EQ(written, entries[1].data);

  bm_packToFile(path, 0, "..\\escaped", name);
  EXPECT_EQ(name, "0");
  // Looks in the scratch folder's parent, where "..\escaped" with entry 0's ".bmp" would have
  // landed.
  EXPECT_FALSE(
      fileExists(std::filesystem::path(folder.path()).parent_path().string() + "/escaped.bmp"));
  ASSERT_EQ(::chdir(cwd.c_str()), 0);
}

}  // namespace
