#pragma once
// Text rasterising: a face of a font file opened at one pixel size. Main
// thread.

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Bitmap.h"

namespace engine::platform {

class FontFace {
 public:
  virtual ~FontFace() = default;
  // The horizontal advance of a character in pixels; 0 without a glyph.
  virtual int Advance(char32_t c) = 0;
  virtual bool HasGlyph(char32_t c) = 0;
  virtual int LineSkip() const = 0;
  virtual int Height() const = 0;
  // One line of UTF-8 text, white on clear with smooth edges; nullopt with
  // `error` set when it cannot be drawn.
  virtual std::optional<Bitmap> Rasterise(const std::string& utf8, std::string& error) = 0;
};

// Face `faceIndex` of the font file `bytes` at `pixelSize` pixels per em,
// without kerning (line widths are sums of single advances); nullptr with
// `error` set when it cannot be opened. The face keeps the bytes.
std::unique_ptr<FontFace> OpenFont(std::shared_ptr<const std::string> bytes, int faceIndex, int pixelSize,
                                   std::string& error);

}  // namespace engine::platform
