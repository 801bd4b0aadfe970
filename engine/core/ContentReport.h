#pragma once
// What a component finds wrong in its own scene data (a display list that
// does not match its values, an answer that can never be given). Each
// finding names the field at fault as scene data spells it, so that the
// authors' content check can point at its line; a component that checks
// itself at run time logs the same findings.

#include <string>
#include <vector>

namespace engine {

class ContentReport {
 public:
  struct Finding {
    bool error = true;
    std::string field;    // as in scene data ("Images"); "" for the component as a whole
    std::string message;  // without the component's name
  };

  void Error(std::string field, std::string message) {
    findings_.push_back({true, std::move(field), std::move(message)});
  }
  void Warning(std::string field, std::string message) {
    findings_.push_back({false, std::move(field), std::move(message)});
  }

  const std::vector<Finding>& Findings() const { return findings_; }

  // Logs each finding as an error or warning, after "`owner`: ".
  void Log(const std::string& owner) const;

 private:
  std::vector<Finding> findings_;
};

}  // namespace engine
