#pragma once
// Where a table's text comes from: the saved file of its name in the
// persistent data folder when there is one, else the built-in resource
// "Data/<name>".

#include <functional>
#include <string>
#include <string_view>

namespace game {

// A table's text and where it came from.
struct TableText {
  std::string_view text;
  std::string source;  // "saved table <path>" or "resource Data/<name>", for messages
  bool saved = false;  // read from the persistent data folder
};

using TableParser = std::function<void(const TableText&)>;

// Hands the table's text to `parse`, once the data folder is ready for the
// session (PrepareSavedFolder, Progress.h); a table that a journal holds
// but could not write at start is read from the journal. A saved file that cannot be read, is
// not text (a NUL byte or invalid UTF-8), or whose text `parse` rejects with
// DataError is logged as one error, kept under the new name
// "<name>.broken-<date>-<time>" beside the other saved files, and the
// resource is parsed in its place. A saved file that ends inside a character
// was cut off while written: its last line is dropped with a warning. Errors
// reading or parsing the resource reach the caller (engine::ResourceError,
// DataError).
void LoadTableText(const std::string& name, const TableParser& parse);

// Hands the built-in resource's text to `parse`. Throws
// engine::ResourceError when there is none.
void LoadBuiltInText(const std::string& name, const TableParser& parse);

}  // namespace game
