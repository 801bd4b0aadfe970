#pragma once
// Splitting text at a single separator character. Every separator splits, so
// two in a row give an empty piece, and a separator at either end gives an
// empty first or last piece; text without a separator is one piece.

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Calls `visit(piece)` for each piece in order while it returns true.
// Returns false when a visit returned false, true otherwise.
template <class Visit>
bool ForEachPiece(std::string_view text, char separator, Visit&& visit) {
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) return visit(text.substr(start));
    if (!visit(text.substr(start, end - start))) return false;
    start = end + 1;
  }
}

// The pieces as views into `text`; `pieces` is cleared first so a caller can
// reuse its storage.
inline void SplitInto(std::string_view text, char separator, std::vector<std::string_view>& pieces) {
  pieces.clear();
  ForEachPiece(text, separator, [&](std::string_view piece) {
    pieces.push_back(piece);
    return true;
  });
}

inline std::vector<std::string> SplitToStrings(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  ForEachPiece(text, separator, [&](std::string_view piece) {
    pieces.emplace_back(piece);
    return true;
  });
  return pieces;
}

}  // namespace game
