#pragma once
// Findings of the content check, printed compiler style:
// "file:line: error: message" (line 0 when no line is known).

#include <ostream>
#include <string>
#include <vector>

namespace game::check {

struct Finding {
  std::string file;  // relative to the content folder
  int line = 0;
  bool error = true;
  std::string message;
};

class Findings {
 public:
  void Error(std::string file, int line, std::string message);
  void Warning(std::string file, int line, std::string message);

  const std::vector<Finding>& All() const { return findings_; }
  bool HasErrors() const;
  void Print(std::ostream& out) const;

 private:
  std::vector<Finding> findings_;
};

std::string Format(const Finding& finding);

}  // namespace game::check
