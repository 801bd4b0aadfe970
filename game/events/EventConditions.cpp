// The condition language and event state queries of EventController.

#include <algorithm>

#include "game/data/EventCsv.h"
#include "game/data/TextSplit.h"
#include "game/events/EventController.h"
#include "game/events/ParsedCondition.h"

namespace game {

bool EventController::IsDone(std::string_view pointId) { return EventCsv::GetCsv().IsDone(pointId); }

bool EventController::IsDone(const std::vector<std::string>& pointIds) {
  return std::all_of(pointIds.begin(), pointIds.end(), [](const std::string& id) { return IsDone(id); });
}

// Not the negation of IsDone for a list: with e1 done and e2 not, both return false.
bool EventController::IsUndone(const std::vector<std::string>& pointIds) {
  return std::none_of(pointIds.begin(), pointIds.end(), [](const std::string& id) { return IsDone(id); });
}

bool EventController::CheckCondition(std::string_view conditionText) {
  // Stops at the first term that does not hold. An empty term does not hold, so the empty
  // expression is accepted before it is split.
  return conditionText.empty() || ForEachPiece(conditionText, ' ', ParsedCondition::TermHolds);
}

bool EventController::CheckEventActivityConditions(const std::vector<EventActivityCondition>& conditions,
                                                   bool defaultState) {
  // Searches from the back, so later entries override earlier ones. With an empty condition set to
  // Hide followed by "e1" set to Show, the object is hidden until e1 is done and shown from then
  // on.
  auto decides = std::find_if(conditions.rbegin(), conditions.rend(),
                              [](const EventActivityCondition& entry) { return CheckCondition(entry.Condition); });
  return decides == conditions.rend() ? defaultState : decides->State == EventObjectState::Show;
}

}  // namespace game
