#include "engine/render/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kFamily = "Noto Sans CJK JP";

// The file and face index fontconfig picks for the family; empty when it
// only finds a stand-in of another family.
std::pair<std::string, int> FindFont() {
  std::pair<std::string, int> found{"", 0};
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFamily));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  int index = 0;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
      std::string(reinterpret_cast<char*>(family)).find("Noto Sans CJK") != std::string::npos) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    found = {reinterpret_cast<char*>(file), index};
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}

}  // namespace

int Font::Advance(char32_t c) {
  auto it = advances_.find(c);
  if (it != advances_.end()) return it->second;
  int advance = 0;
  if (TTF_GlyphMetrics32(font_, c, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
  advances_.emplace(c, advance);
  return advance;
}

FontLibrary::FontLibrary() {
  if (TTF_Init() != 0) {
    log::Error(std::string("cannot start the font renderer: ") + TTF_GetError());
    failed_ = true;
    return;
  }
  ttfStarted_ = true;
  // Asked once per process: fontconfig reads its whole configuration.
  static const std::pair<std::string, int> found = FindFont();
  std::tie(file_, faceIndex_) = found;
  if (file_.empty()) {
    log::Error(std::string("font \"") + kFamily + "\" not found (package fonts-noto-cjk); text is not drawn");
    failed_ = true;
  }
}

FontLibrary::~FontLibrary() {
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

Font* FontLibrary::Get(int pixelSize) {
  if (failed_ || pixelSize <= 0) return nullptr;
  auto& slot = fonts_[pixelSize];
  if (!slot) {
    TTF_Font* f = TTF_OpenFontIndex(file_.c_str(), pixelSize, faceIndex_);
    if (!f) {
      log::Error("cannot open font " + file_ + ": " + TTF_GetError());
      failed_ = true;
      fonts_.erase(pixelSize);
      return nullptr;
    }
    // Kerning off: line widths are measured from single advances.
    TTF_SetFontKerning(f, 0);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    slot = std::make_unique<Font>(f);
  }
  return slot.get();
}

}  // namespace engine
