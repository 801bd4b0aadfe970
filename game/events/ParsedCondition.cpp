/*
 * Splits a condition at its spaces into terms once, so that later tests only compare each term's
 * negation with its event's done state.
 */
#include "game/events/ParsedCondition.h"

#include <algorithm>

#include "game/data/TextSplit.h"
#include "game/events/EventController.h"

namespace game {

ParsedCondition::Term::Term(std::string_view text)
    : eventId(text), negative(text.find('!') != std::string_view::npos) {
  // "!door" becomes eventId "door" with negative set, so the term holds while door is not done.
  if (negative) std::erase(eventId, '!');
}

bool ParsedCondition::Term::Holds() const { return EventController::IsDone(eventId) != negative; }

ParsedCondition::ParsedCondition(std::string_view text) {
  if (text.empty()) return;
  // Spaces plus one is the most terms the text can give: two spaces make at most three.
  terms_.reserve(std::count(text.begin(), text.end(), ' ') + 1);
  ForEachPiece(text, ' ', [this](std::string_view term) {
    terms_.emplace_back(term);
    return true;
  });
}

bool ParsedCondition::Holds() const {
  return HoldsWhen([](std::string_view eventId) { return EventController::IsDone(eventId); });
}

std::vector<std::string_view> ParsedCondition::EventIds() const {
  std::vector<std::string_view> ids;
  ids.reserve(terms_.size());
  for (const Term& term : terms_) ids.push_back(term.eventId);
  return ids;
}

bool ParsedCondition::TermHolds(std::string_view term) { return Term(term).Holds(); }

}  // namespace game
