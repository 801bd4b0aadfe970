/*
 * Runs the quiz as a chain of callbacks: Trigger resets the attempt and shows the opening,
 * AskQuestion opens one panel and calls itself again after its answer, and CheckAnswers judges
 * when the questions run out. CurrentQuestion and CurrentValues carry the attempt between these
 * steps and are advanced together. Done() is reached only through the correct text, so a failed
 * attempt leaves the event open.
 */
#include "game/scene_events/scripts/E5001.h"

#include "engine/scene/Registration.h"
#include "game/ui/input/InputChoise.h"

namespace game {
namespace {

std::string Joined(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) joined += part;
  return joined;
}

}  // namespace

void E5001::Trigger() {
  CheckLists();
  CurrentValues.clear();
  CurrentQuestion = 0;
  // Chosen before IsChallenged is set; the other way round even the first attempt would open with
  // the second text.
  const std::string opening = IsChallenged ? SecondChallengeTextGroup : FirstChallengeTextGroup;
  IsChallenged = true;
  ShowTextThen(opening, [this] { AskQuestion(); });
}

void E5001::CheckLists() const {
  // A mismatch is only logged, and the attempt goes on.
  if (QuestionTitles.size() == CorrectValues.size() && ChoisesList.size() == CorrectValues.size()) return;
  Report("QuestionTitles (" + std::to_string(QuestionTitles.size()) + "), ChoisesList (" + std::to_string(ChoisesList.size()) +
         ") and CorrectValues (" + std::to_string(CorrectValues.size()) + ") differ in length; a missing question makes the quiz wrong");
}

void E5001::AskQuestion() {
  const auto question = static_cast<size_t>(CurrentQuestion);
  // CorrectValues sets the number of questions: with four entries, index 4 leads to the judgement.
  if (question >= CorrectValues.size()) {
    CheckAnswers();
    return;
  }
  if (question >= QuestionTitles.size() || question >= ChoisesList.size()) {
    ShowMistake();
    return;
  }
  auto answered = [this](const std::string& answer) {
    // The answer is captured by value, since the reference may no longer be valid when the wait
    // ends.
    AfterBlockedWait("E5001", [this, answer] {
      CurrentValues.push_back(answer);
      ++CurrentQuestion;
      AskQuestion();
    });
  };
  // When no panel opens, this call ends without a mistake text and schedules nothing.
  if (InputChoise* panel = OpenPanel(&InputView::InputChoise, QuestionTitles[question], answered))
    panel->SetChoises(ChoisesList[question]);
}

void E5001::CheckAnswers() {
  // All answers are judged at once as one string; the default solution joins to "1302".
  if (Joined(CurrentValues) != Joined(CorrectValues)) {
    ShowMistake();
    return;
  }
  ShowTextThen(CorrectTextGroup, [this] { Done(); });
}

void E5001::ShowMistake() { ShowTextThen(MistakeTextGroup); }

void RegisterE5001Types() {
  engine::RegisterComponent<E5001>("E5001", [](auto& t) {
    t.template Base<EventOriginal>();
    t.Field("QuestionTitles", &E5001::QuestionTitles);
    t.Field("ChoisesList", &E5001::ChoisesList);
    t.Field("CorrectValues", &E5001::CorrectValues);
    t.Field("FirstChallengeTextGroup", &E5001::FirstChallengeTextGroup);
    t.Field("SecondChallengeTextGroup", &E5001::SecondChallengeTextGroup);
    t.Field("MistakeTextGroup", &E5001::MistakeTextGroup);
    t.Field("CorrectTextGroup", &E5001::CorrectTextGroup);
    t.Field("IsChallenged", &E5001::IsChallenged);
    t.Field("CurrentValues", &E5001::CurrentValues);
    t.Field("CurrentQuestion", &E5001::CurrentQuestion);
  });
}

}  // namespace game
