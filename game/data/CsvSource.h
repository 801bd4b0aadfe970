#pragma once
// Where a table's text comes from: the saved file of its name in the
// persistent data folder when there is one, else the built-in resource
// "Data/<name>".

#include <functional>
#include <string>
#include <string_view>

namespace game {

// Hands the table's text and a description of its source to `parse`.
// A saved file that cannot be read, or whose text `parse` rejects with
// DataError, is logged as an error, kept under the new name
// "<name>.broken-<date>-<time>" beside the other saved files, and the
// resource is parsed in its place. Errors reading or parsing the resource
// reach the caller (engine::ResourceError, DataError).
void LoadTableText(const std::string& name,
                   const std::function<void(std::string_view text, const std::string& source)>& parse);

}  // namespace game
