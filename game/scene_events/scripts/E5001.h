#pragma once
// The quiz: an opening text, then one choice question after another, each
// answer taken half a second later under the input blocker "E5001"; at the
// end the correct text and Done() when every answer matches, else the
// mistake text. A second attempt opens with SecondChallengeTextGroup.
//
// The question, choice and answer lists must have one entry per question
// (checked at each start, logged); a question without a title or choices
// makes the attempt wrong.

#include <cstdint>
#include <string>
#include <vector>

#include "game/scene_events/scripts/EventOriginal.h"

namespace game {

class E5001 : public EventOriginal {
 public:
  std::vector<std::string> QuestionTitles = {"ぼくの好きなジュースは？", "ぼくがよく食べるおやつは？", "ぼくの好きなハンバーガーは？",
                                             "ぼくがよく行くハンバーガー店は？"};
  std::vector<std::vector<std::string>> ChoisesList = {{"メロンソーダ", "オレンジ", "グレープ", "パイン"},
                                                       {"バナナ", "パンケーキ", "チョコレート", "ポテチ"},
                                                       {"テリヤキバーガー", "チーズバーガー", "メガバーガー", "フィッシュバーガー"},
                                                       {"GUNバーガー", "バーガー王", "モスドナルド", "フライングバーガー"}};
  // The chosen index of each question, "0" to "3".
  std::vector<std::string> CorrectValues = {"1", "3", "0", "2"};
  std::string FirstChallengeTextGroup = "tg3010";
  std::string SecondChallengeTextGroup = "tg3011";
  std::string MistakeTextGroup = "tg3012";
  std::string CorrectTextGroup = "tg3013";
  bool IsChallenged = false;
  // The answers given in this attempt.
  std::vector<std::string> CurrentValues;
  std::int32_t CurrentQuestion = 0;

  void Trigger() override;

 private:
  void CheckLists() const;
  void AskQuestion();
  void CheckAnswers();
  void ShowMistake();
};

// Registers this file's types for scene data; called once by RegisterGameTypes().
void RegisterE5001Types();

}  // namespace game
