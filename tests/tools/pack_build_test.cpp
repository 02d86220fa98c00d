/*
 * Checks the way pictures and sounds travel into a pack and out again. One case compares converted
 * sprite pixels with worked values, the next builds a pack from a manifest, extracts it and
 * rebuilds it to the same bytes, and the last feeds in a wrong size, a name that climbs out of the
 * folder and a cut pack, each of which must be refused. The same small sprite serves all three.
 */
#include <gtest/gtest.h>

#include "gfx/picture.h"
#include "pack/pack_format.h"
#include "platform/bmp_decode.h"
#include "platform/files.h"
#include "tools/temp_folder.h"
#include "velmor-pack/pack_tool.h"
#include "velmor-pack/png_image.h"

namespace {

// A 3 x 2 sprite: an opaque red pixel, a half-covered dark edge, an almost clear pixel,
// a pure white opaque pixel, and two clear ones.
TRgbaImage sprite() {
  // Four bytes per pixel, alpha last, row by row: pixels 0 to 2 are the top row and 3 to 5 the
  // bottom one.
  TRgbaImage img;
  img.width = 3;
  img.height = 2;
  img.rgba = {255, 0,   0,   255, 40, 20, 10, 140, 40, 20, 10, 100,
              255, 255, 255, 255, 0,  0,  0,  0,   9,  9,  9,  0};
  return img;
}

// Reads a pixel back with the game's own BMP reader.
TColor bmpPixel(const std::vector<uint8_t>& bmp, int x, int y) {
  // A picture that fails to decode gives {1, 2, 3}, a colour no case expects, so the comparison
  // fails. The caller must keep x and y inside the picture.
  TDecodedImage img;
  if (!decodeBmp(bmp.data(), bmp.size(), img)) return {1, 2, 3};
  const uint8_t* p = &img.rgb[(static_cast<size_t>(y) * img.width + x) * 3];
  return {p[0], p[1], p[2]};
}

}  // namespace

TEST(PackPixels, SpritesGetHardEdgesAndBackgroundsLieOnBlack) {
  const TRgbImage keyed = packPixels(sprite(), true);
  const TRgbImage plain = packPixels(sprite(), false);
  struct TCase {
    int i;
    TColor keyed, plain;
  };
  // The second colour is the pixel blended onto black by its alpha and rounded. Pixel 1: 40 * 140
  // / 255 = 21.96 gives 22, and 10 * 140 / 255 = 5.49 gives 5. Pixel 2: 40 * 100 / 255 = 15.69
  // gives 16.
  const TCase cases[] = {
      {0, {255, 0, 0}, {255, 0, 0}},
      {1, {40, 20, 10}, {22, 11, 5}},         // above half coverage: its own colour, unblended
      {2, {255, 255, 255}, {16, 8, 4}},       // below half: transparent
      {3, {254, 254, 254}, {255, 255, 255}},  // drawn white must not turn transparent
      {4, {255, 255, 255}, {0, 0, 0}},
  };
  for (const TCase& c : cases) {
    const uint8_t* k = &keyed.rgb[c.i * 3];
    const uint8_t* p = &plain.rgb[c.i * 3];
    EXPECT_EQ((TColor{k[0], k[1], k[2]}), c.keyed) << "pixel " << c.i;
    EXPECT_EQ((TColor{p[0], p[1], p[2]}), c.plain) << "pixel " << c.i;
  }
  // A sprite painted on white without any transparency is taken as keyed already.
  TRgbaImage opaque = sprite();
  // Alpha is every fourth byte, starting from index 3.
  for (size_t i = 3; i < opaque.rgba.size(); i += 4) opaque.rgba[i] = 255;
  // Index 9 is the red of pixel 3, the white one. It stays 255 here, though it became 254 when the
  // sprite had clear pixels.
  EXPECT_EQ(packPixels(opaque, true).rgb[9], 255);
}

TEST(PackTool, ManifestBuildExtractAndRebuildGiveTheSameBytes) {
  TTempFolder tmp;
  std::string error;
  std::filesystem::create_directories(tmp.file("render/pictures/p"));
  ASSERT_TRUE(writePng(tmp.file("render/pictures/p/0-a.png"), sprite(), error)) << error;
  // The length is given because the literal contains zero bytes, which would otherwise end the
  // string after RIFF.
  tmp.write("content/effects/hit.wav", std::string("RIFF\0\0\0\0WAVE", 12));
  const std::string manifest = tmp.write("content/p.toml", R"(pack = "p.dat"
[[entry]]
number = 0
name = "0-a.bmp"
source = "pictures/p/0-a.svg"
use = "a sprite"
size = [3, 2]
key = true
status = "draft"
[[entry]]
number = 1
name = "ヒット.wav"
source = "effects/hit.wav"
use = "an effect"
status = "final"
)");
  TPackManifest m;
  ASSERT_TRUE(loadPackManifest(manifest, m, error)) << error;
  std::vector<uint8_t> built;
  // The manifest names an .svg, and the picture is taken from the .png at the same relative path
  // under the render folder; the sound comes straight from the content folder.
  ASSERT_TRUE(buildPackFromManifest(m, {tmp.file("content"), tmp.file("render")}, built, error))
      << error;

  std::vector<std::string> files;
  std::filesystem::create_directories(tmp.file("out"));
  ASSERT_TRUE(writeFileAtomic(tmp.file("p.dat"), built, &error)) << error;
  // With -1 both entries come out, and the list of files keeps pack order, which the rebuild
  // relies on.
  ASSERT_TRUE(extractPack(tmp.file("p.dat"), tmp.file("out"), -1, files, error)) << error;
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[1], tmp.file("out/ヒット.wav"));

  std::vector<uint8_t> rebuilt;
  ASSERT_TRUE(buildPackFromFiles(files, rebuilt, error)) << error;
  EXPECT_EQ(rebuilt, built);

  std::vector<TPackEntry> entries;
  ASSERT_TRUE(readPackEntries(built, "p.dat", entries, error)) << error;
  // Pixel (2, 0) has alpha 100, so white shows that the manifest's key setting reached the
  // conversion.
  EXPECT_EQ(bmpPixel(entries[0].data, 2, 0), (TColor{255, 255, 255}));
}

TEST(PackTool, RefusesWhatTheGameCouldNotRead) {
  TTempFolder tmp;
  std::string error;
  std::filesystem::create_directories(tmp.file("pictures"));
  ASSERT_TRUE(writePng(tmp.file("pictures/0-a.png"), sprite(), error)) << error;
  TPackManifest m;
  ASSERT_TRUE(parsePackManifest(R"(pack = "p.dat"
[[entry]]
number = 0
name = "0-a.bmp"
source = "pictures/0-a.png"
use = "a sprite"
size = [4, 2]
status = "draft"
)",
                                "p.toml", m, error))
      << error;
  std::vector<uint8_t> out;
  EXPECT_FALSE(buildPackFromManifest(m, {tmp.path(), tmp.path()}, out, error));
  EXPECT_EQ(error, "p.toml:2: pictures/0-a.png is 3 x 2, the manifest says 4 x 2");

  // A directory whose entry runs past the end of the file, and a name that would leave the folder.
  std::vector<uint8_t> pack;
  // Building and reading both accept this name; it is entryFileName that refuses to turn it into a
  // file name.
  ASSERT_TRUE(buildPack({{"../evil.wav", {1, 2, 3}}}, pack, error));
  std::vector<TPackEntry> entries;
  ASSERT_TRUE(readPackEntries(pack, "x.dat", entries, error));
  std::string name;
  EXPECT_FALSE(entryFileName(entries[0], name, error));
  // One byte less leaves 2 of the entry's 3 data bytes, so its stated end lies past the file.
  pack.pop_back();
  EXPECT_FALSE(readPackEntries(pack, "x.dat", entries, error));
  EXPECT_EQ(error, "x.dat: entry 0 runs past the end of the file");
}
