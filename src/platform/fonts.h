#pragma once
// Font lookup and glyph rendering, shared by both backends so that headless pixels match the
// window's. Faces are found with fontconfig; the Windows faces that the game and its scenes
// name map to the IPA fonts. Glyphs are binary: a pixel is ink or not, never a half tone,
// because pure white is the transparent key.
#include <cstdint>
#include <string>
#include <vector>

struct TTextMask {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> ink;  // width*height, 1 where the glyph covers the pixel
};

// face_utf8: a face name as the game writes it ("ＭＳ Ｐゴシック"); empty is the default face.
// size_pt: points at 96 dpi. Text is UTF-8, one line.
bool renderTextMask(const std::string& face_utf8, int32_t size_pt, bool bold,
                    const std::string& text_utf8, TTextMask& out);
bool measureText(const std::string& face_utf8, int32_t size_pt, bool bold,
                 const std::string& text_utf8, int32_t& w, int32_t& h);
// The file that a face resolves to (for diagnostics and tests).
std::string fontFileFor(const std::string& face_utf8);
