/*
 * Chains one attempt at a lock: opening text, the subclass's panel through Ask, the blocked wait,
 * then Check. Each step starts the next from its callback, so Trigger returns before the attempt
 * is over.
 */
#include "game/scene_events/scripts/PanelLock.h"

namespace game {

PanelLock::PanelLock(std::string blockerKey, std::string title, std::string textGroupId, std::string correctValue, std::string mistakeGroupId,
                     std::string correctGroupId)
    : Title(std::move(title)),
      TextGroupId(std::move(textGroupId)),
      CorrectValue(std::move(correctValue)),
      MistakeGroupId(std::move(mistakeGroupId)),
      CorrectGroupId(std::move(correctGroupId)),
      blockerKey_(std::move(blockerKey)) {}

void PanelLock::Trigger() {
  ShowTextThen(TextGroupId, [this] {
    Ask([this](const std::string& answer) { AfterBlockedWait(blockerKey_, [this, answer] { Check(answer); }); });
  });
}

void PanelLock::Check(const std::string& answer) {
  // The strings must be identical, including case and length: "wind" or "WIND " does not match
  // "WIND".
  if (answer != CorrectValue) {
    ShowTextThen(MistakeGroupId);
    return;
  }
  ShowTextThen(CorrectGroupId, [this] { Done(); });
}

}  // namespace game
