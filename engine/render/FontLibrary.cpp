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
  const int advance = face_->Advance(c);
  advances_.emplace(c, advance);
  return advance;
}

std::optional<platform::Bitmap> Font::Rasterise(const std::string& line) {
  std::string error;
  std::optional<platform::Bitmap> out = face_->Rasterise(line, error);
  if (!out) log::Error("cannot draw text \"" + line + "\": " + error);
  return out;
}

FontLibrary::FontLibrary() {
  // Asked once per process: fontconfig reads its whole configuration.
  static const std::pair<std::string, int> found = FindFont();
  std::tie(file_, faceIndex_) = found;
  if (file_.empty()) {
    log::Error(std::string("font \"") + kFamily + "\" not found (package fonts-noto-cjk); text is not drawn");
    failed_ = true;
  }
}

Font* FontLibrary::Get(int pixelSize) {
  if (failed_ || pixelSize <= 0) return nullptr;
  Entry& entry = fonts_[pixelSize];
  entry.scene = scene_;
  std::unique_ptr<Font>& slot = entry.font;
  if (!slot) {
    std::string error;
    std::unique_ptr<platform::FontFace> face = platform::OpenFont(file_, faceIndex_, pixelSize, error);
    if (!face) {
      log::Error("cannot open font " + file_ + ": " + error);
      failed_ = true;
      fonts_.erase(pixelSize);
      return nullptr;
    }
    slot = std::make_unique<Font>(std::move(face));
  }
  return slot.get();
}

void FontLibrary::BeginScene() {
  ++scene_;
  std::erase_if(fonts_, [this](const auto& size) { return size.second.scene + 1 < scene_; });
}

}  // namespace engine
