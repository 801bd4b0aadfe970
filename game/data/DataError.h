#pragma once
// A table or record that does not hold what the code needs: a value that does
// not parse, a repeated column, a record that must exist and does not. The
// message names the table and what is wrong.

#include <stdexcept>

namespace game {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace game
