/*
 * Turns text and a style into positioned line pictures and keeps them for reuse. Get builds a
 * block on a miss; Build breaks the text into lines, places them in the box and takes pictures
 * from LinePicture, which shares them between blocks of the same pixel size. EndFrame advances the
 * counter that Get stamps on blocks, and sweeps out stale ones.
 */
#include "engine/render/TextCache.h"

#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

constexpr std::uint64_t kKeepFrames = 180;
constexpr std::uint64_t kSweepEvery = 60;

std::string Key(std::string_view text, int pixelSize) {
  std::string key = std::to_string(pixelSize);
  // The separator ends the number, so size 1 with text "2a" and size 12 with text "a" get
  // different keys.
  key += '\x1f';
  key += text;
  return key;
}

std::string Key(std::string_view text, const TextStyle& s) {
  std::string key = std::to_string(s.pixelSize) + ' ' + std::to_string(s.lineSpacing) + ' ' +
                    std::to_string(static_cast<int>(s.alignment)) + ' ' + std::to_string(s.boxWidth) + ' ' +
                    std::to_string(s.boxHeight);
  key += '\x1f';
  key += text;
  return key;
}

// Column and Row rely on TextAnchor listing its values row by row, three to a row: MiddleRight is
// 5, so row 1, column 2.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace

TextCache::TextCache(platform::Graphics& graphics, FontLibrary& fonts) : graphics_(graphics), fonts_(fonts) {}

TextCache::~TextCache() = default;

const TextBlock& TextCache::Get(std::string_view text, const TextStyle& style) {
  auto [it, inserted] = blocks_.try_emplace(Key(text, style));
  if (inserted) it->second.block = Build(text, style);
  it->second.lastUsed = frame_;
  return it->second.block;
}

void TextCache::EndFrame() {
  if (++frame_ % kSweepEvery != 0) return;
  // Blocks go before lines: dropping a block releases its pictures, and a count of 1 then means
  // only lines_ holds one. A block last used at frame 10 survives the sweep at 180 and goes at
  // 240.
  std::erase_if(blocks_, [this](const auto& b) { return b.second.lastUsed + kKeepFrames < frame_; });
  std::erase_if(lines_, [](const auto& l) { return l.second.use_count() == 1; });
}

std::shared_ptr<Texture> TextCache::LinePicture(std::string_view line, int pixelSize) {
  auto& slot = lines_[Key(line, pixelSize)];
  if (slot) return slot;
  Font* font = fonts_.Get(pixelSize);
  std::optional<platform::Bitmap> pixels = font ? font->Rasterise(std::string(line)) : std::nullopt;
  if (!pixels) return nullptr;
  slot = Texture::FromBitmap(graphics_, *pixels);
  return slot;
}

TextBlock TextCache::Build(std::string_view text, const TextStyle& style) {
  TextBlock block;
  Font* font = fonts_.Get(style.pixelSize);
  if (!font) return block;
  const int maxWidth = style.boxWidth > 0 ? style.boxWidth : 1 << 30;
  std::vector<TextLine> lines = BreakLines(text, maxWidth, [font](char32_t c) { return font->Advance(c); });
  const int step = static_cast<int>(std::lround(font->LineSkip() * style.lineSpacing));
  // BreakLines returns at least one line, so the subtraction cannot wrap. Three lines with step 30
  // and font height 24 take 84 pixels; in a box 100 high the middle row starts at 8.
  const int height = static_cast<int>(lines.size() - 1) * step + font->Height();
  const int row = Row(style.alignment), column = Column(style.alignment);
  const int top = row == 0 ? 0 : row == 1 ? (style.boxHeight - height) / 2 : style.boxHeight - height;
  for (size_t i = 0; i < lines.size(); ++i) {
    TextBlock::Line out;
    out.y = top + static_cast<int>(i) * step;
    if (lines[i].end > lines[i].begin)
      out.texture = LinePicture(text.substr(lines[i].begin, lines[i].end - lines[i].begin), style.pixelSize);
    if (out.texture) {
      const int w = out.texture->width();
      out.x = column == 0 ? 0 : column == 1 ? (style.boxWidth - w) / 2 : style.boxWidth - w;
    }
    block.lines.push_back(std::move(out));
  }
  return block;
}

}  // namespace engine
