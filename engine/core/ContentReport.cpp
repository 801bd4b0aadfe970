/*
 * Writes the gathered findings to the engine log in the order they were added, keeping them
 * afterwards.
 */
#include "engine/core/ContentReport.h"

#include "engine/core/Log.h"

namespace engine {

void ContentReport::Log(const std::string& owner) const {
  for (const Finding& finding : findings_) {
    if (finding.error) log::Error(owner + ": " + finding.message);
    else log::Warning(owner + ": " + finding.message);
  }
}

}  // namespace engine
