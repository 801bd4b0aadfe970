#pragma once
// The UI font (Noto Sans CJK JP, found through fontconfig) opened once per
// pixel size, with the advances of the characters met so far.

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Font {
 public:
  Font(TTF_Font* font) : font_(font) {}
  ~Font() { TTF_CloseFont(font_); }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  TTF_Font* ttf() const { return font_; }
  int Advance(char32_t c);
  int LineSkip() const { return TTF_FontLineSkip(font_); }
  int Height() const { return TTF_FontHeight(font_); }

 private:
  TTF_Font* font_;
  std::unordered_map<char32_t, int> advances_;
};

class FontLibrary {
 public:
  // Finds the font file; without one, Get gives nullptr and text is not drawn.
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font at `pixelSize` pixels per em; nullptr when it cannot be opened.
  Font* Get(int pixelSize);
  const std::string& file() const { return file_; }

 private:
  std::string file_;
  int faceIndex_ = 0;
  bool failed_ = false;
  bool ttfStarted_ = false;
  std::map<int, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine
