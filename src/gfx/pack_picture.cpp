#include "gfx/pack_picture.h"

#include <algorithm>
#include <cstdio>

#include "gfx/blend.h"
#include "pack/pack.h"
#include "platform/bmp_decode.h"
#include "platform/files.h"
#include "text/cp932.h"

bool bm_picLoad(const std::string& path, int32_t n, TPicture& picture) {
  std::vector<uint8_t> bytes;
  std::string name;
  if (!bm_packRead(path, n, &bytes, name)) return false;
  TDecodedImage image;
  std::string error;
  if (!decodeBmp(bytes.data(), bytes.size(), image, &error)) {
    std::fprintf(stderr, "velmor: entry %d (%s) of %s: %s\n", n, toUtf8(name).c_str(),
                 hostPath(path).c_str(), error.c_str());
    return false;
  }
  TPicture decoded(image.width, image.height);
  for (int32_t y = 0; y < image.height; ++y)
    std::copy_n(image.rgb.data() + static_cast<size_t>(y) * decoded.stride(), decoded.stride(),
                decoded.row(y));
  picture.setSize(decoded.width(), decoded.height());
  bm_blendDraw(decoded, picture, {0, 0, decoded.width(), decoded.height()}, false, 100);
  return true;
}

bool drawPackPicture(const std::string& pack_path, int32_t n, TPicture& target, int32_t x,
                     int32_t y) {
  TPicture loaded;
  if (!bm_picLoad(pack_path, n, loaded) || loaded.empty()) return false;
  target.draw(x, y, loaded);
  return true;
}
