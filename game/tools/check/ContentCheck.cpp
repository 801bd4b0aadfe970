/*
 * Runs the check passes over one loaded Content, all adding to the same Findings; passes that need
 * the tables are skipped when a table failed to load, while the scene passes run regardless.
 */
#include "game/tools/check/ContentCheck.h"

#include "game/tools/check/Checks.h"

namespace game::check {

int RunContentCheck(const std::filesystem::path& folder, std::ostream& out) {
  Findings findings;
  const Content content = LoadContent(folder, findings);
  if (content.tablesLoaded) {
    CheckTables(content, findings);
    CheckReferences(content, findings);
    CheckTouchAreas(content, findings);
    CheckTexts(content, findings);
    CheckFontCoverage(content, findings);
    CheckSounds(content, findings);
  }
  CheckSceneRequirements(content, findings);
  CheckComponents(content, findings);
  findings.Print(out);
  return findings.HasErrors() ? 1 : 0;
}

}  // namespace game::check
