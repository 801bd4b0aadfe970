#pragma once
// The table text format: lines of comma-separated fields, the first line
// naming the columns. There is no quoting or escaping and nothing is trimmed
// except the whole text: its surrounding white space is dropped, carriage
// returns are deleted everywhere, and it ends with one line break.

#include <functional>
#include <string>
#include <string_view>
#include <vector>


namespace game {

class CsvText {
 public:
  // `source` says where the text came from; it prefixes error messages.
  CsvText(std::string_view text, std::string source);
  CsvText(const CsvText&) = delete;
  CsvText& operator=(const CsvText&) = delete;

  const std::string& Source() const { return source_; }
  const std::vector<std::string>& Header() const { return header_; }

  // Calls `onRecord` with the fields of every data line, in line order.
  // A line of one field (an empty line, too) is skipped silently; a line with
  // another field count than the header is logged as "can't load: <line>"
  // and skipped. Throws DataError naming the source and line when the header
  // names a column twice (at the first line with the header's field count)
  // or when `onRecord` throws DataError.
  void ForEachRecord(const std::function<void(const std::vector<std::string_view>& fields)>& onRecord) const;

 private:
  std::string text_;
  std::string source_;
  std::vector<std::string> header_;
  std::string_view body_;
  std::string repeatedColumn_;
};

// `text` without its leading and trailing white space (ASCII and Unicode).
std::string_view TrimWhiteSpace(std::string_view text);

// Table text to write, made to read back whole: reading trims the white space
// at the end of the text, so when the last value ends in white space a line
// of one field, which reading skips, is added after it.
std::string KeepTrailingWhiteSpace(std::string text);

}  // namespace game
