#pragma once
// Text laid out and drawn into line pictures once, then reused every frame
// while the text and its style stay the same. Lines are rendered white and
// tinted when drawn, so a colour change costs nothing. Blocks not asked for
// during a few seconds are dropped together with their lines.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/Graphics.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Texture.h"

namespace engine {

class FontLibrary;

struct TextBlock {
  struct Line {
    std::shared_ptr<Texture> texture;  // nullptr for an empty line
    int x = 0;                         // pixels from the box's top-left corner
    int y = 0;
  };
  std::vector<Line> lines;
};

class TextCache {
 public:
  TextCache(platform::Graphics& graphics, FontLibrary& fonts);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  const TextBlock& Get(std::string_view text, const TextStyle& style);
  // Called once per drawn frame: forgets blocks unused for a while.
  void EndFrame();
  size_t BlockCount() const { return blocks_.size(); }

 private:
  struct BlockEntry {
    TextBlock block;
    std::uint64_t lastUsed = 0;
  };
  TextBlock Build(std::string_view text, const TextStyle& style);
  std::shared_ptr<Texture> LinePicture(std::string_view line, int pixelSize);

  platform::Graphics& graphics_;
  FontLibrary& fonts_;
  std::uint64_t frame_ = 0;
  std::unordered_map<std::string, BlockEntry> blocks_;
  std::unordered_map<std::string, std::shared_ptr<Texture>> lines_;
};

}  // namespace engine
