/*
 * Collects findings in the order they are reported and prints them one per line; warnings are kept
 * beside the errors but don't count in HasErrors.
 */
#include "game/tools/check/Findings.h"

#include <algorithm>

namespace game::check {

void Findings::Error(std::string file, int line, std::string message) {
  findings_.push_back({std::move(file), line, true, std::move(message)});
}

void Findings::Warning(std::string file, int line, std::string message) {
  findings_.push_back({std::move(file), line, false, std::move(message)});
}

bool Findings::HasErrors() const {
  return std::any_of(findings_.begin(), findings_.end(), [](const Finding& f) { return f.error; });
}

void Findings::Print(std::ostream& out) const {
  for (const Finding& finding : findings_) out << Format(finding) << '\n';
}

// An unknown line is printed as 0, as in "Scenes/MainScene.json:0: error: no TextView component".
std::string Format(const Finding& finding) {
  return finding.file + ":" + std::to_string(finding.line) + (finding.error ? ": error: " : ": warning: ") +
         finding.message;
}

}  // namespace game::check
