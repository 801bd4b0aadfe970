// Text rasterising through SDL_ttf. Every open face holds a reference on
// SDL_ttf's library, which is started with the first face and stopped with
// the last.

#include <SDL_ttf.h>

#include <cstring>

#include "engine/platform/Fonts.h"

namespace engine::platform {
namespace {

class SdlFontFace : public FontFace {
 public:
  explicit SdlFontFace(TTF_Font* font) : font_(font) {}
  ~SdlFontFace() override {
    TTF_CloseFont(font_);
    TTF_Quit();
  }
  SdlFontFace(const SdlFontFace&) = delete;
  SdlFontFace& operator=(const SdlFontFace&) = delete;

  int Advance(char32_t c) override {
    int advance = 0;
    return TTF_GlyphMetrics32(font_, c, nullptr, nullptr, nullptr, nullptr, &advance) == 0 ? advance : 0;
  }
  int LineSkip() const override { return TTF_FontLineSkip(font_); }
  int Height() const override { return TTF_FontHeight(font_); }

  std::optional<Bitmap> Rasterise(const std::string& utf8, std::string& error) override {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) {
      error = TTF_GetError();
      return std::nullopt;
    }
    // Blended text comes as ARGB8888, the bitmap's own layout.
    std::optional<Bitmap> out(std::in_place, s->w, s->h);
    for (int y = 0; y < s->h; ++y)
      std::memcpy(out->Row(y), static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                  static_cast<size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return out;
  }

 private:
  TTF_Font* font_;
};

}  // namespace

std::unique_ptr<FontFace> OpenFont(const std::string& file, int faceIndex, int pixelSize, std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("cannot start the font renderer: ") + TTF_GetError();
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFontIndex(file.c_str(), pixelSize, faceIndex);
  if (!font) {
    error = TTF_GetError();
    TTF_Quit();
    return nullptr;
  }
  TTF_SetFontKerning(font, 0);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return std::make_unique<SdlFontFace>(font);
}

}  // namespace engine::platform
