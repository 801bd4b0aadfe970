// The quiz and the code locks in the main scene, started as an "Original"
// rule starts them (EventController::ExecOriginalEvent): their right and
// wrong paths, the input blocker of the half-second wait, retries, and a
// script destroyed while it waits for an answer or for the wait.

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/scene/SceneData.h"
#include "game/events/EventController.h"
#include "game/scene_events/scripts/E5001.h"
#include "game/scene_events/scripts/E5008.h"
#include "game/scene_events/scripts/E8001.h"
#include "game/text/TextController.h"
#include "game/ui/input/InputSceneFixture.h"

namespace game_test {
namespace {

// Events of the game's tables that no other rule of the first room waits for.
constexpr const char* kQuizEvent = "e1002";
// Differs from kQuizEvent because one test keeps a lock and a quiz in the scene together and runs
// each by its own id.
constexpr const char* kLockEvent = "e1003";

// A test adds a script, runs its event, steps until the panel opens, taps an answer and steps
// until nothing runs. It then reads the outcome from two places: the text groups logged by
// TextController and the event's done flag.
class ScriptedPuzzles : public InputScene {
 protected:
  // A script on a new object, started. Its text groups are not in the text
  // table, so each text opens and closes the window without a tap.
  template <class Script>
  Script& Add(const std::string& eventId) {
    // EventId is set before the frame that starts the script. AddQuiz and AddLock fill in the
    // other fields after that frame, so the tests rely on the script reading those when its event
    // runs, not at its start.
    auto* script = driver.world().CreateObject("Script")->AddComponent<Script>();
    script->EventId = eventId;
    driver.Frames(1);
    return *script;
  }
  // CorrectValues holds choice indexes as text, so the right answers are 2, 0 and 1: "c", "a" and
  // "b". The last question has only two choices.
  game::E5001& AddQuiz() {
    game::E5001& quiz = Add<game::E5001>(kQuizEvent);
    quiz.QuestionTitles = {"Q1", "Q2", "Q3"};
    quiz.ChoisesList = {{"a", "b", "c", "d"}, {"a", "b", "c", "d"}, {"a", "b"}};
    quiz.CorrectValues = {"2", "0", "1"};
    quiz.FirstChallengeTextGroup = "tgFirst";
    quiz.SecondChallengeTextGroup = "tgSecond";
    quiz.MistakeTextGroup = "tgMistake";
    quiz.CorrectTextGroup = "tgCorrect";
    return quiz;
  }
  // A lock of `eventId` whose texts are named after the event.
  template <class Lock>
  Lock& AddLock(const std::string& correct, const std::string& eventId = kLockEvent) {
    Lock& lock = Add<Lock>(eventId);
    lock.CorrectValue = correct;
    lock.TextGroupId = "tgLock";
    // The event id in the name keeps the locks of one test apart: Shown searches one common log,
    // and with a shared name a mistake at e1004 would also count for e1005.
    lock.MistakeGroupId = "tgMistake" + eventId;
    lock.CorrectGroupId = "tgCorrect" + eventId;
    return lock;
  }
  // Answers the open quiz question with choice `index` (-1: none) and waits out the blocker.
  void AnswerChoice(int index) {
    // Waiting comes first, so a second call steps through the wait left by the previous answer.
    // The call returns right after Ok, which lets a test still see the blocker held.
    UntilOpen(Choise());
    // With -1 no choice is tapped before Ok, and the quiz records the answer as "-1".
    if (index >= 0) TapPanel("InputChoise", "Choise" + std::to_string(index));
    TapPanel("InputChoise", "Ok");
  }
  // Searches the whole log, so it tells that a group came up at some time, not when or how often.
  // A check that a group has not been shown must come before the step that shows it.
  bool Shown(const std::string& group) {
    const auto logs = game::TextController::Instance()->TextGroupIdLogs;
    return std::find(logs.begin(), logs.end(), group) != logs.end();
  }
  void Run(const std::string& eventId) { game::EventController::Instance()->ExecOriginalEvent(eventId); }
  // Steps until the panel is open (after the opening text).
  void UntilOpen(const game::InputBase& panel) { ASSERT_TRUE(testing_support::StepUntil(driver.engine(), [&] { return IsOpen(panel); }, 600)); }
  // Steps until no text runs and no blocker is held.
  void UntilIdle() {
    // Both conditions are needed: during the wait after an answer no text runs yet, but the
    // blocker is held. A timeout is a fatal failure that leaves this helper only; the calling test
    // goes on.
    ASSERT_TRUE(testing_support::StepUntil(
        driver.engine(), [&] { return !game::TextController::Instance()->IsRunning() && !InputBlocked(); }, 600));
  }
  static bool Done(const char* eventId) { return game::EventController::IsDone(eventId); }
};

TEST_F(ScriptedPuzzles, QuizRightMarksItsEventDoneAfterTheCorrectText) {
  AddQuiz();
  Run("e9999");  // another script's id
  driver.Seconds(1);
  EXPECT_FALSE(Shown("tgFirst"));

  Run(kQuizEvent);
  // The same indexes as in CorrectValues. The blocker is expected after the last answer too, which
  // keeps UntilIdle below from returning before the result text has begun.
  for (int answer : {2, 0, 1}) {
    AnswerChoice(answer);
    EXPECT_TRUE(InputBlocked()) << "blocked during the wait";
  }
  UntilIdle();
  EXPECT_TRUE(Shown("tgCorrect"));
  EXPECT_FALSE(Shown("tgMistake"));
  EXPECT_TRUE(Done(kQuizEvent));
}

TEST_F(ScriptedPuzzles, QuizWrongAsksEveryQuestionThenRetriesWithTheSecondText) {
  game::E5001& quiz = AddQuiz();
  Run(kQuizEvent);
  // The second question is confirmed with nothing chosen. The quiz still asks the third, and
  // judges the answers only at the end: "2", "-1", "1" against "2", "0", "1".
  for (int answer : {2, -1, 1}) AnswerChoice(answer);
  UntilIdle();
  EXPECT_EQ(quiz.CurrentValues, (std::vector<std::string>{"2", "-1", "1"}));
  EXPECT_TRUE(Shown("tgMistake"));
  EXPECT_FALSE(Shown("tgSecond"));
  EXPECT_FALSE(Done(kQuizEvent));

  // The event is not done, so it can run again. The retry must start over at Q1 with the old
  // answers dropped; a "-1" left from the first run would spoil the right answers given below.
  Run(kQuizEvent);
  UntilOpen(Choise());
  EXPECT_TRUE(Shown("tgSecond"));
  EXPECT_EQ(Choise().Title(), "Q1");
  EXPECT_EQ(quiz.CurrentQuestion, 0);
  for (int answer : {2, 0, 1}) AnswerChoice(answer);
  UntilIdle();
  EXPECT_TRUE(Done(kQuizEvent));
}

TEST_F(ScriptedPuzzles, QuizWithUnevenListsIsLoggedAndWrongAtTheMissingQuestion) {
  game::E5001& quiz = AddQuiz();
  // Leaves two titles against three choice lists and three values. The log is checked right after
  // Run, with no frame in between, so the message has to be written as the event starts.
  quiz.QuestionTitles.pop_back();
  Run(kQuizEvent);
  EXPECT_TRUE(log.Contains(
      "Script Script (event \"e1002\"): QuestionTitles (2), ChoisesList (3) and CorrectValues (3) differ in length; a missing "
      "question makes the quiz wrong"));
  // Both answers are right, yet the third question cannot be asked. The quiz then ends with the
  // mistake text instead of opening the panel again or passing on two out of three.
  for (int answer : {2, 0}) AnswerChoice(answer);
  UntilIdle();
  EXPECT_FALSE(IsOpen(Choise()));
  EXPECT_TRUE(Shown("tgMistake"));
  EXPECT_FALSE(Done(kQuizEvent));
}

TEST_F(ScriptedPuzzles, LocksCompareTheirAnswerAfterTheWaitAndStayPendingWhenWrong) {
  struct Case {
    const char* event;
    const char* panel;
    // Each tap moves a wheel one step on from 0 or A: Wheel0 once and Wheel2 twice turn 000 into
    // 102, Wheel1 twice and Wheel3 once turn AAAA into ACAB.
    std::vector<std::string> taps;  // wheels tapped, in order
    bool right;
  } cases[] = {
      {"e1003", "InputNumbers", {"Wheel0", "Wheel2", "Wheel2"}, true},  // "102"
      {"e1004", "InputNumbers", {"Wheel0"}, false},                     // "100"
      {"e1005", "InputText", {"Wheel1", "Wheel1", "Wheel3"}, true},    // "ACAB"
      {"e1006", "InputText", {}, false},                                // "AAAA"
  };
  for (const Case& c : cases) {
    const std::string panelName = c.panel;
    // The two lock types share the loop below through base pointers; the lock itself is needed
    // again only to destroy its object.
    game::InputBase* panel = nullptr;
    engine::Component* lock = nullptr;
    if (panelName == "InputNumbers") {
      lock = &AddLock<game::E5008>("102", c.event);
      panel = &Numbers();
    } else {
      lock = &AddLock<game::E8001>("ACAB", c.event);
      panel = &Letters();
    }
    // A wrong lock is run twice, which shows that its event stays pending and the panel opens
    // again. A right one leaves the loop after the first attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
      Run(c.event);
      UntilOpen(*panel);
      for (const std::string& wheel : c.taps) TapPanel(panelName, wheel);
      TapPanel(panelName, "Ok");
      EXPECT_TRUE(InputBlocked());
      // Uses the game's own constant, so the check follows the delay if it changes: blocked right
      // after Ok, free once the delay has passed.
      driver.Seconds(game::EventOriginal::kAnswerDelay);
      EXPECT_FALSE(InputBlocked()) << c.panel;
      UntilIdle();
      EXPECT_EQ(Done(c.event), c.right) << c.event << " attempt " << attempt;
      EXPECT_EQ(Shown("tgMistake" + std::string(c.event)), !c.right) << c.event;
      EXPECT_EQ(Shown("tgCorrect" + std::string(c.event)), c.right) << c.event;
      if (c.right) break;
    }
    driver.world().Destroy(&lock->gameObject());
    driver.Frames(1);
  }
}

TEST_F(ScriptedPuzzles, PanelClosedWithoutAnAnswerLeavesThePuzzlePendingAndFree) {
  AddLock<game::E8001>("ABAA");
  AddQuiz();
  struct Case {
    const char* event;
    const char* panel;
  } cases[] = {{kLockEvent, "InputText"}, {kQuizEvent, "InputChoise"}};
  for (const Case& c : cases) {
    // The cast gives both branches of the conditional the common type InputBase, so that panel
    // refers to the scene's own panel.
    game::InputBase& panel = std::string(c.panel) == "InputText" ? static_cast<game::InputBase&>(Letters()) : Choise();
    Run(c.event);
    UntilOpen(panel);
    TapPanel(c.panel, "Close");
    UntilIdle();
    EXPECT_FALSE(IsOpen(panel)) << c.event;
    EXPECT_EQ(DisablingEntries(), 0u) << c.event;
    // The lock's mistake group carries its event id and the quiz's does not, so both names are
    // checked.
    EXPECT_FALSE(Shown("tgMistake" + std::string(c.event))) << c.event;
    EXPECT_FALSE(Shown("tgMistake")) << c.event;
    EXPECT_FALSE(Done(c.event)) << c.event;
  }
  // The lock can be tried again, and solved.
  Run(kLockEvent);
  UntilOpen(Letters());
  // One step of Wheel1 turns AAAA into ABAA, the lock's correct value.
  TapPanel("InputText", "Wheel1");
  TapPanel("InputText", "Ok");
  UntilIdle();
  EXPECT_TRUE(Done(kLockEvent));
}

TEST_F(ScriptedPuzzles, ScriptDestroyedDuringTheWaitLeavesNoBlockerAndSolvesNothing) {
  // "000" is what the untouched wheels give, so Ok alone is the right answer. Without the
  // destruction the lock would be solved, which gives the negative checks below their meaning.
  game::E5008& lock = AddLock<game::E5008>("000");
  Run(kLockEvent);
  UntilOpen(Numbers());
  TapPanel("InputNumbers", "Ok");
  ASSERT_TRUE(InputBlocked());
  driver.world().Destroy(&lock.gameObject());
  // Longer than the half-second wait, so a continuation that outlived its script would have shown
  // itself by now.
  driver.Seconds(1);
  EXPECT_FALSE(InputBlocked());
  EXPECT_FALSE(Shown("tgCorrect" + std::string(kLockEvent)));
  EXPECT_FALSE(Done(kLockEvent));
}

TEST_F(ScriptedPuzzles, AnswerToAScriptDestroyedMeanwhileIsDropped) {
  // Again the untouched answer is right. Here the script goes while the panel is still open, so
  // the Ok tap finds nobody to take the answer and no wait begins.
  game::E8001& lock = AddLock<game::E8001>("AAAA");
  Run(kLockEvent);
  UntilOpen(Letters());
  driver.world().Destroy(&lock.gameObject());
  driver.Frames(1);
  TapPanel("InputText", "Ok");
  EXPECT_FALSE(InputBlocked());
  driver.Seconds(1);
  EXPECT_FALSE(Shown("tgCorrect" + std::string(kLockEvent)));
  EXPECT_FALSE(Done(kLockEvent));
  EXPECT_EQ(DisablingEntries(), 0u);

  Run(kLockEvent);  // nobody listens any more
  driver.Seconds(1);
  EXPECT_FALSE(IsOpen(Letters()));
}

TEST_F(ScriptedPuzzles, ScriptsReadTheirFieldsFromSceneData) {
  const nlohmann::json object = nlohmann::json::parse(R"({"name": "Scripts", "components": [
      {"type": "E5001", "EventId": "e1002", "QuestionTitles": ["Q"], "ChoisesList": [["a", "b"]], "CorrectValues": ["1"],
       "FirstChallengeTextGroup": "t1", "SecondChallengeTextGroup": "t2", "MistakeTextGroup": "t3", "CorrectTextGroup": "t4"},
      {"type": "E5008", "EventId": "e1003", "Title": "T", "TextGroupId": "t5", "CorrectValue": "123",
       "MistakeGroupId": "t6", "CorrectGroupId": "t7"},
      {"type": "E8001", "EventId": "e1004", "CorrectValue": "ABCD"}]})");
  auto root = engine::SceneData::ParseTemplate(object, "Scripts.json");
  const auto& quiz = *root->GetComponent<game::E5001>();
  EXPECT_EQ(quiz.ChoisesList, (std::vector<std::vector<std::string>>{{"a", "b"}}));
  EXPECT_EQ(quiz.CorrectValues, std::vector<std::string>{"1"});
  EXPECT_EQ(quiz.CorrectTextGroup, "t4");
  const auto& numbers = *root->GetComponent<game::E5008>();
  // Joining the fields checks six of them at once, and their order as well: swapped mistake and
  // correct groups would end in "t7t6".
  EXPECT_EQ(numbers.EventId + numbers.Title + numbers.TextGroupId + numbers.CorrectValue + numbers.MistakeGroupId + numbers.CorrectGroupId,
            "e1003Tt5123t6t7");
  const auto& word = *root->GetComponent<game::E8001>();
  EXPECT_EQ(word.CorrectValue, "ABCD");
  EXPECT_EQ(word.Title, "ウインドマックスのブランドは？");  // the default stays
}

}  // namespace
}  // namespace game_test
