#pragma once
// Conversions between table text and property values.
//
// Reading: an empty text gives the kind's empty value (0, false, "", no
// items). Integers are decimal with an optional sign and may be surrounded by
// white space; floats and doubles use "." as decimal point; a boolean is true
// only for "1", "True", "true" and "TRUE"; a list of text is split at every
// "/". A number that does not parse throws DataError.
//
// Writing: text unchanged, integers in decimal, booleans "True"/"False",
// floats with at most 7 significant digits ("0.5", "1"), doubles in their
// shortest exact form, lists joined with "/".

#include <string>
#include <string_view>
#include <vector>

namespace game::csv_value {

void Parse(std::string_view text, int& value);
void Parse(std::string_view text, std::string& value);
void Parse(std::string_view text, bool& value);
void Parse(std::string_view text, float& value);
void Parse(std::string_view text, double& value);
void Parse(std::string_view text, std::vector<std::string>& value);

std::string Format(int value);
std::string Format(const std::string& value);
std::string Format(bool value);
std::string Format(float value);
std::string Format(double value);
std::string Format(const std::vector<std::string>& value);

// A decimal 32-bit integer as above, except that the empty text is an error
// too. Throws DataError.
int ParseInteger(std::string_view text);

}  // namespace game::csv_value
