/*
 * Points the process-wide storage, content files and resource root at one content folder, beside a
 * scratch data folder that is removed with the object.
 */
#include "ContentOnly.h"

#include <random>
#include <string>
#include <system_error>

#include "engine/platform/ContentFolder.h"
#include "engine/platform/ResourceStore.h"
#include "engine/platform/Storage.h"

namespace app {

ContentOnly::ContentOnly(const std::filesystem::path& content)
    : dataFolder_(std::filesystem::temp_directory_path() /
                  ("escape_game-content-" + std::to_string(std::random_device{}()))) {
  std::filesystem::create_directories(dataFolder_);
  engine::Storage::SetFolder(dataFolder_);
  engine::platform::ContentFiles::SetCurrent(engine::platform::OpenContentFolder(content));
  engine::ResourceStore::SetRoot(content / "Resources");
}

ContentOnly::~ContentOnly() {
  std::error_code ignored;
  // With the error code a failed removal is dropped; a throw out of the destructor would end the
  // program.
  std::filesystem::remove_all(dataFolder_, ignored);
}

}  // namespace app
