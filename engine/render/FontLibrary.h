#pragma once
// The UI font (a subset of Noto Sans CJK JP under the content's Fonts/)
// opened once per pixel size, with the advances of the characters met so
// far. Each size holds megabytes of the font's tables: sizes that neither the
// scene being left nor the one before it used are closed when a scene begins.

#include <cstdint>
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
  // Valid until the next BeginScene.
  Font* Get(int pixelSize);
  // Whether the font has a glyph for `c` (false when it cannot be opened).
  bool Has(char32_t c);
  // A new scene begins: the sizes last used before the scene just left
  // began are closed (and opened again when asked for).
  void BeginScene();
  // Sizes open now.
  size_t Count() const { return fonts_.size(); }

 private:
  std::string file_;
  std::shared_ptr<const std::string> bytes_;
  bool failed_ = false;
  struct Entry {
    std::unique_ptr<Font> font;
    std::uint64_t scene = 0;  // the scene (BeginScene count) that last used it
  };
  std::map<int, Entry> fonts_;
  std::uint64_t scene_ = 0;
};

}  // namespace engine
