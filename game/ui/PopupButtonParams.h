#pragma once
// One button of an alert: its caption and what a click does.

#include <functional>
#include <string>

namespace game {

struct PopupButtonParams {
  std::string Title;
  std::function<void()> onClick;
};

}  // namespace game
