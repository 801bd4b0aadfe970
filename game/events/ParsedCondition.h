#pragma once
// A condition expression split into its terms once, for expressions that are
// tested again and again (the rules' Conditions). Holds() gives what
// EventController::CheckCondition gives for the same text.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class ParsedCondition {
 public:
  explicit ParsedCondition(std::string_view text);

  // The expression was the empty text.
  bool IsEmpty() const { return terms_.empty(); }
  // Every term holds (the empty expression holds).
  bool Holds() const;
  // The event id of each term, in order ("" for a term that names none).
  std::vector<std::string_view> EventIds() const;
  // Every term holds when `isDone(eventId)` tells which events are done, for
  // callers that model event state without the Event table.
  template <class IsDone>
  bool HoldsWhen(IsDone&& isDone) const {
    for (const Term& term : terms_)
      if (isDone(std::string_view(term.eventId)) == term.negative) return false;
    return true;
  }

  // Whether one term of an expression holds: a term containing "!" needs
  // its event (the term without any "!") not done, any other term needs its
  // event done.
  static bool TermHolds(std::string_view term);

 private:
  struct Term {
    std::string eventId;
    bool negative = false;

    explicit Term(std::string_view text);
    bool Holds() const;
  };

  std::vector<Term> terms_;
};

}  // namespace game
