/*
 * Keeps the one installed backend and the application title, and sends message boxes to that
 * backend after converting their CP932 text to UTF-8.
 */
#include "platform/platform.h"

#include <cstdio>

#include "text/cp932.h"

namespace {
std::unique_ptr<TPlatform>& slot() {
  static std::unique_ptr<TPlatform> p;
  return p;
}
std::string& appTitle() {
  static std::string t;
  return t;
}
}  // namespace

TPlatform& platform() {
  // A missing backend ends the process here, so callers get a reference without checking;
  // platformInstalled() is the way to ask first.
  if (!slot()) {
    std::fprintf(stderr, "velmor: no platform backend installed\n");
    std::abort();
  }
  return *slot();
}

void installPlatform(std::unique_ptr<TPlatform> p) { slot() = std::move(p); }
bool platformInstalled() { return static_cast<bool>(slot()); }

void setApplicationTitle(const std::string& title_cp932) { appTitle() = title_cp932; }

void showMessage(const std::string& text_cp932) { showMessage(text_cp932, appTitle()); }

void showMessage(const std::string& text_cp932, const std::string& caption_cp932) {
  platform().messageBox(toUtf8(text_cp932), toUtf8(caption_cp932));
}
