#pragma once
// The UI font (a subset of Noto Sans CJK JP under the content's Fonts/)
// opened once per pixel size, with the advances of the characters met so far.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/platform/ContentFiles.h"
#include "engine/platform/Fonts.h"

namespace engine {

class Font {
 public:
  explicit Font(std::unique_ptr<platform::FontFace> face) : face_(std::move(face)) {}

  int Advance(char32_t c);
  bool HasGlyph(char32_t c) { return face_->HasGlyph(c); }
  int LineSkip() const { return face_->LineSkip(); }
  int Height() const { return face_->Height(); }
  // One line in white on clear; nullopt (logged) when it cannot be drawn.
  std::optional<platform::Bitmap> Rasterise(const std::string& line);

 private:
  std::unique_ptr<platform::FontFace> face_;
  std::unordered_map<char32_t, int> advances_;
};

class FontLibrary {
 public:
  // Reads the font file of `content` (the current content by default);
  // without one, Get gives nullptr and text is not drawn.
  explicit FontLibrary(std::shared_ptr<const platform::ContentFiles> content = platform::ContentFiles::Current());
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font at `pixelSize` pixels per em; nullptr when it cannot be opened.
  Font* Get(int pixelSize);
  // Whether the font has a glyph for `c` (false when it cannot be opened).
  bool Has(char32_t c);

 private:
  std::string file_;
  std::shared_ptr<const std::string> bytes_;
  bool failed_ = false;
  std::map<int, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine
