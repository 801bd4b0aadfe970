#pragma once
// Gives a content folder made by a test the font the game ships, so its
// texts are drawn and measured as the game's are.

#include <filesystem>

namespace testing_support {

inline void AddShippedFont(const std::filesystem::path& content) {
  std::filesystem::create_directories(content / "Fonts");
  std::filesystem::copy(std::filesystem::path(TEST_CONTENT_DIR) / "Fonts", content / "Fonts",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace testing_support
