#include "platform/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <map>
#include <tuple>

namespace {

// The Windows faces that the game and its scenes name, and what stands in for them here.
struct TFaceSubstitute {
  const char* windows_face;
  const char* family;
};
constexpr TFaceSubstitute kSubstitutes[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"ＭＳ 明朝", "IPAMincho"},
};
constexpr const char* kFallbackFamily = "IPAPGothic";

// An exact byte match on the UTF-8 name; an empty or unknown face ends at the fallback family.
std::string familyFor(const std::string& face) {
  for (const auto& s : kSubstitutes)
    if (face == s.windows_face) return s.family;
  return kFallbackFamily;
}

std::string matchFile(const std::string& family) {
  static std::map<std::string, std::string> cache;
  if (auto it = cache.find(family); it != cache.end()) return it->second;
  std::string file;
  if (FcInit()) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match) {
      FcChar8* path = nullptr;
      // The path belongs to the match pattern, so it is copied before that pattern is destroyed.
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  if (file.empty()) std::fprintf(stderr, "velmor: no font file found for %s\n", family.c_str());
  // A failed search is kept as well, as an empty name, so it is neither repeated nor reported
  // again.
  cache[family] = file;
  return file;
}

TTF_Font* openFont(const std::string& face, int32_t size_pt, bool bold) {
  static bool ttf_ready = false;
  if (!ttf_ready) {
    if (TTF_Init() != 0) {
      std::fprintf(stderr, "velmor: SDL_ttf: %s\n", TTF_GetError());
      return nullptr;
    }
    ttf_ready = true;
  }
  if (size_pt < 1) size_pt = 1;
  const std::string file = matchFile(familyFor(face));
  if (file.empty()) return nullptr;
  static std::map<std::tuple<std::string, int32_t, bool>, TTF_Font*> fonts;
  const auto key = std::make_tuple(file, size_pt, bold);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  // At 96 dpi a 12 point font is 12 * 96 / 72 = 16 pixels to the em.
  TTF_Font* f = TTF_OpenFontDPI(file.c_str(), size_pt, 96, 96);
  if (!f) {
    std::fprintf(stderr, "velmor: cannot open font %s: %s\n", file.c_str(), TTF_GetError());
    // Remembered as null, so the lookup above returns it and the file is not tried again.
    fonts[key] = nullptr;
    return nullptr;
  }
  TTF_SetFontKerning(f, 0);
  TTF_SetFontHinting(f, TTF_HINTING_MONO);
  // Bold is part of the key, so the style is set once here and a cached font never has to switch.
  TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  fonts[key] = f;
  return f;
}

}  // namespace

std::string fontFileFor(const std::string& face_utf8) { return matchFile(familyFor(face_utf8)); }

bool measureText(const std::string& face_utf8, int32_t size_pt, bool bold,
                 const std::string& text_utf8, int32_t& w, int32_t& h) {
  w = h = 0;
  TTF_Font* f = openFont(face_utf8, size_pt, bold);
  if (!f) return false;
  if (text_utf8.empty()) {
    h = TTF_FontHeight(f);
    return true;
  }
  int iw = 0, ih = 0;
  if (TTF_SizeUTF8(f, text_utf8.c_str(), &iw, &ih) != 0) return false;
  w = iw;
  h = ih;
  return true;
}

bool renderTextMask(const std::string& face_utf8, int32_t size_pt, bool bold,
                    const std::string& text_utf8, TTextMask& out) {
  out = TTextMask{};
  TTF_Font* f = openFont(face_utf8, size_pt, bold);
  if (!f) return false;
  if (text_utf8.empty()) {
    out.height = TTF_FontHeight(f);
    return true;
  }
  // Solid rendering is the binary one: an 8-bit surface whose index 1 is ink, 0 background.
  SDL_Color ink{0, 0, 0, 255};
  SDL_Surface* s = TTF_RenderUTF8_Solid(f, text_utf8.c_str(), ink);
  if (!s) return false;
  out.width = s->w;
  out.height = s->h;
  out.ink.assign(static_cast<size_t>(s->w) * s->h, 0);
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // Rows are pitch bytes apart, which can be more than the width, while the mask has no padding.
    // With a width of 10, pixel (3, 2) goes to index 2 * 10 + 3 = 23.
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) out.ink[static_cast<size_t>(y) * s->w + x] = row[x] != 0;
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}
