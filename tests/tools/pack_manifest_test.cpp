/*
 * Feeds manifest texts to parsePackManifest and checks both what it returns and how it complains.
 * One test parses a complete two-entry manifest and compares the filled structure; the other runs
 * a table of broken texts, each with a single mistake, and compares the start of the message.
 * Messages begin with the file name passed by the caller and a line number, so the layout of the
 * test strings is part of what is checked.
 */
#include "velmor-pack/pack_manifest.h"

#include <gtest/gtest.h>

#include "text/cp932.h"

namespace {

const char* kGood = R"(pack = "pic3.dat"

[[entry]]
number = 0
name = "00-raid-intro.bmp"
source = "pictures/pic3/00-raid-intro.svg"
use = "raid introduction"
size = [300, 100]
key = true
status = "draft"

[[entry]]
number = 1
name = "行進.mid"
source = "music/01-raid.abc"
use = "raid march"
status = "final"
)";

}  // namespace

TEST(PackManifest, ReadsEveryField) {
  TPackManifest m;
  std::string error;
  ASSERT_TRUE(parsePackManifest(kGood, "pic3.toml", m, error)) << error;
  EXPECT_EQ(m.pack, "pic3.dat");
  ASSERT_EQ(m.entries.size(), 2u);
  const TManifestEntry& a = m.entries[0];
  EXPECT_EQ(a.line, 3);  // the line of its [[entry]] header
  EXPECT_EQ(a.width, 300);
  EXPECT_EQ(a.height, 100);
  EXPECT_TRUE(a.white_key);
  EXPECT_EQ(a.status, "draft");
  EXPECT_EQ(m.entries[1].name, sj("行進.mid"));  // stored as CP932
  // The second entry has no size, which a sound may leave out, and its width then reads as 0.
  EXPECT_EQ(m.entries[1].width, 0);
}

TEST(PackManifest, ErrorsNameTheLine) {
  struct TCase {
    const char* what;
    std::string text;
    const char* expected;  // the start of the message
  };
  const std::string head = "pack = \"x.dat\"\n[[entry]]\nnumber = 0\n";
  const std::string pic = "source = \"a.svg\"\nuse = \"u\"\nstatus = \"final\"\n";
  const TCase cases[] = {
      {"name too long for its field",
       head + "name = \"ヴェルモアヴェルモアヴェルモア.bmp\"\n" + pic + "size = [1, 1]\n",
       "m.toml:4: name"},
      {"extension does not fit the source", head + "name = \"a.wav\"\n" + pic + "size = [1, 1]\n",
       "m.toml:4: name \"a.wav\" must end in .bmp"},
      {"picture without size", head + "name = \"a.bmp\"\n" + pic,
       "m.toml:2: picture entry without"},
      {"bad status",
       head +
           "name = \"a.bmp\"\nsource = \"a.svg\"\nuse = \"u\"\nstatus = \"done\"\nsize = [1, 1]\n",
       "m.toml:7: status"},
      {"numbers out of order",
       "pack = \"x.dat\"\n[[entry]]\nnumber = 1\nname = \"a.wav\"\nsource = \"a.sox\"\nuse = "
       "\"u\"\nstatus = \"draft\"\n",
       "m.toml:2: entry number 1 out of order"},
      {"unknown key", head + "name = \"a.bmp\"\n" + pic + "size = [1, 1]\ncolour = 3\n",
       "m.toml:9: unknown key"},
      {"syntax error", "pack = \"x.dat\"\n[[entry]\n", "m.toml:2:"},
      {"size of a sound",
       head +
           "name = \"a.wav\"\nsource = \"a.sox\"\nuse = \"u\"\nstatus = \"final\"\nsize = [1, 1]\n",
       "m.toml:2: \"size\" and \"key\" belong to pictures only"},
  };
  for (const TCase& c : cases) {
    TPackManifest m;
    std::string error;
    EXPECT_FALSE(parsePackManifest(c.text, "m.toml", m, error)) << c.what;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test and the rest of the message may change freely.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.what << ": " << error;
  }
}
