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
  SdlFontFace(TTF_Font* font, std::shared_ptr<const std::string> bytes) : font_(font), bytes_(std::move(bytes)) {}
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
  bool HasGlyph(char32_t c) override { return TTF_GlyphIsProvided32(font_, c) != 0; }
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
  std::shared_ptr<const std::string> bytes_;  // read by FreeType while the face is open
};

}  // namespace

std::unique_ptr<FontFace> OpenFont(std::shared_ptr<const std::string> bytes, int faceIndex, int pixelSize,
                                   std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("cannot start the font renderer: ") + TTF_GetError();
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, faceIndex) : nullptr;
  if (!font) {
    error = TTF_GetError();
    TTF_Quit();
    return nullptr;
  }
  TTF_SetFontKerning(font, 0);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return std::make_unique<SdlFontFace>(font, std::move(bytes));
}

}  // namespace engine::platform
