#pragma once
// The shared script of the code locks: an opening text, then an answer
// panel; the answer is compared with CorrectValue half a second later,
// under the lock's input blocker. A match shows the correct text and then
// calls Done(); anything else shows the mistake text and ends the attempt.

#include <string>

#include "game/scene_events/scripts/EventOriginal.h"

namespace game {

class PanelLock : public EventOriginal {
 public:
  std::string Title;
  std::string TextGroupId;
  std::string CorrectValue;
  std::string MistakeGroupId;
  std::string CorrectGroupId;

  void Trigger() override;

 protected:
  PanelLock(std::string blockerKey, std::string title, std::string textGroupId, std::string correctValue, std::string mistakeGroupId,
            std::string correctGroupId);

  // Opens the lock's panel with Title and `answer` and sets it up.
  virtual void Ask(InputBase::AnswerCallback answer) = 0;

 private:
  void Check(const std::string& answer);

  std::string blockerKey_;
};

// Registers the locks' shared fields on a lock's registration.
template <class T>
void AddPanelLockFields(T& t) {
  t.Field("Title", &PanelLock::Title);
  t.Field("TextGroupId", &PanelLock::TextGroupId);
  t.Field("CorrectValue", &PanelLock::CorrectValue);
  t.Field("MistakeGroupId", &PanelLock::MistakeGroupId);
  t.Field("CorrectGroupId", &PanelLock::CorrectGroupId);
}

}  // namespace game
