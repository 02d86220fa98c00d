/*
 * Hands the picture's bytes to the platform, or does nothing without a platform or pixels.
 */
#include "gfx/present.h"

#include "platform/platform.h"

void presentPicture(const TPicture& picture) {
  if (!platformInstalled() || picture.empty()) return;
  platform().present(picture.bytes().data(), picture.width(), picture.height());
}
