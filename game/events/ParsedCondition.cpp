#include "game/events/ParsedCondition.h"

#include <algorithm>

#include "game/data/TextSplit.h"
#include "game/events/EventController.h"

namespace game {

ParsedCondition::Term::Term(std::string_view text) : negative(text.find('!') != std::string_view::npos) {
  std::copy_if(text.begin(), text.end(), std::back_inserter(eventId), [](char c) { return c != '!'; });
}

bool ParsedCondition::Term::Holds() const { return EventController::IsDone(eventId) != negative; }

ParsedCondition::ParsedCondition(std::string_view text) {
  if (text.empty()) return;
  ForEachPiece(text, ' ', [this](std::string_view term) {
    terms_.emplace_back(term);
    return true;
  });
}

bool ParsedCondition::Holds() const {
  return std::all_of(terms_.begin(), terms_.end(), [](const Term& term) { return term.Holds(); });
}

bool ParsedCondition::TermHolds(std::string_view term) { return Term(term).Holds(); }

}  // namespace game
