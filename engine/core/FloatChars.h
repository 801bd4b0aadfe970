#pragma once
// std::from_chars and std::to_chars for float and double ("." as the
// decimal point whatever the locale), also with a standard library that
// lacks the floating-point overloads (the libc++ of Debian's emscripten),
// where the C library's strtod and snprintf (C locale) stand in.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
  if constexpr (std::is_integral_v<T>) {
    return std::from_chars(first, last, value);
  } else {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::from_chars(first, last, value);
#else
    if (first == last || *first == '+' || *first == ' ' || *first == '\t' || *first == '\n')
      return {first, std::errc::invalid_argument};
    const std::string text(first, last);
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    value = static_cast<T>(parsed);
    return {first + (end - text.c_str()), std::errc{}};
#endif
  }
}

// The general form with `precision` significant digits, as
// std::to_chars(first, last, value, std::chars_format::general, precision).
template <class T>
std::to_chars_result ToCharsGeneral(char* first, char* last, T value, int precision) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  return std::to_chars(first, last, value, std::chars_format::general, precision);
#else
  const int length = std::snprintf(first, static_cast<size_t>(last - first), "%.*g", precision, static_cast<double>(value));
  if (length < 0 || length >= last - first) return {last, std::errc::value_too_large};
  return {first + length, std::errc{}};
#endif
}

// The shortest text that reads back as `value`, as std::to_chars(first,
// last, value).
inline std::to_chars_result ToCharsShortest(char* first, char* last, double value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  return std::to_chars(first, last, value);
#else
  std::to_chars_result result{last, std::errc::value_too_large};
  for (int precision = 1; precision <= 17; ++precision) {
    result = ToCharsGeneral(first, last, value, precision);
    if (result.ec != std::errc{} || std::strtod(std::string(first, result.ptr).c_str(), nullptr) == value) break;
  }
  return result;
#endif
}

}  // namespace engine
