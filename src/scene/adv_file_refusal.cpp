/*
 * Words the failure of a scene read and shows it; the wording is a function of its own, so the
 * text can be had without a box.
 */
#include "scene/adv_file_refusal.h"

#include <cstdio>

#include "platform/file_refusal.h"
#include "platform/platform.h"
#include "scene/adv_codec.h"
#include "text/cp932.h"

std::string advUnreadableText(const std::string& path, TFileRead read) {
  if (read == TFileRead::Missing) return sj("ＡＤＶファイルが存在しません。\r\n") + path;
  return sj("ＡＤＶファイルを読み込めません。\r\n") + path + "\r\n" +
         fileRefusalBoxText(read, kAdvFileLimit);
}

void reportUnreadableScene(const std::string& path, TFileRead read) {
  // A missing file gets the box alone, with no stderr line.
  if (read != TFileRead::Missing)
    std::fprintf(stderr, "velmor: refused the scene file %s: %s\n", toUtf8(path).c_str(),
                 fileReadText(read, kAdvFileLimit).c_str());
  showMessage(advUnreadableText(path, read));
}
