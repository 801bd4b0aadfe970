/*
 * Lets each component of the built templates and scenes report on its own data, and passes what it
 * reports on as errors or warnings with file, line and object name. Templates come before scenes.
 */
#include "engine/core/Component.h"
#include "engine/core/ContentReport.h"
#include "game/tools/check/Checks.h"

namespace game::check {
namespace {

void CheckFileComponents(const JsonFile& file, Findings& findings) {
  file.ForEach<engine::Component>([&](const engine::GameObject& object, const engine::Component& component) {
    // A new report for each component, so earlier findings are not repeated under the next object.
    engine::ContentReport report;
    component.CheckContent(report);
    for (const engine::ContentReport::Finding& finding : report.Findings()) {
      const std::string message = "object \"" + object.name + "\": " + finding.message;
      if (finding.error) findings.Error(file.file, file.LineOf(object, finding.field), message);
      else findings.Warning(file.file, file.LineOf(object, finding.field), message);
    }
  });
}

}  // namespace

void CheckComponents(const Content& content, Findings& findings) {
  for (const auto& [resource, file] : content.templates) CheckFileComponents(file, findings);
  for (const auto& [name, file] : content.scenes) CheckFileComponents(file, findings);
}

}  // namespace game::check
