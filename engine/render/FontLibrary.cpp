/*
 * Reads the font file once and opens a face from those bytes for each pixel size asked for. One
 * failure, in reading the file or in opening a size, sets failed_, after which Get gives nullptr
 * for every size. Entries carry the scene count of their last Get, by which BeginScene closes old
 * ones.
 */
#include "engine/render/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/platform/ContentFiles.h"

namespace engine {
namespace {

// Shipped with the content on every port (tools/make_font.sh makes it).
constexpr const char* kFontFile = "Fonts/NotoSansCJKjp-Subset.otf";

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

FontLibrary::FontLibrary(std::shared_ptr<const platform::ContentFiles> content) : file_(kFontFile) {
  std::optional<std::string> bytes;
  try {
    bytes = content->Read(file_);
  } catch (const platform::ContentPathError& e) {
    log::Error(e.what());
  }
  if (!bytes) {
    log::Error("font " + content->Locate(file_) + " cannot be read; text is not drawn");
    failed_ = true;
    return;
  }
  bytes_ = std::make_shared<const std::string>(std::move(*bytes));
}

Font* FontLibrary::Get(int pixelSize) {
  if (failed_ || pixelSize <= 0) return nullptr;
  Entry& entry = fonts_[pixelSize];
  entry.scene = scene_;
  std::unique_ptr<Font>& slot = entry.font;
  if (!slot) {
    std::string error;
    std::unique_ptr<platform::FontFace> face = platform::OpenFont(bytes_, 0, pixelSize, error);
    if (!face) {
      log::Error("cannot open font " + file_ + ": " + error);
      failed_ = true;
      // The lookup above made an empty entry; it is removed so that fonts_ holds open fonts only.
      fonts_.erase(pixelSize);
      return nullptr;
    }
    slot = std::make_unique<Font>(std::move(face));
  }
  return slot.get();
}

// Borrows the smallest open size without marking it as used; size 32 is opened only when there is
// none.
bool FontLibrary::Has(char32_t c) {
  // Glyph coverage is the same at every size.
  Font* font = fonts_.empty() ? Get(32) : fonts_.begin()->second.font.get();
  return font && font->HasGlyph(c);
}

void FontLibrary::BeginScene() {
  ++scene_;
  // A size last used in scene 3 stays when scene 4 begins (3 + 1 < 4 is false) and closes when
  // scene 5 does.
  std::erase_if(fonts_, [this](const auto& size) { return size.second.scene + 1 < scene_; });
}

}  // namespace engine
