#pragma once
// What services ask of the game's popup: show an alert, close it. The owner
// of the popup (AlertManager, in the interface folder) provides it, so that a
// service needs none of the interface's classes.

#include <functional>
#include <string>
#include <vector>

namespace game {

struct AlertButton {
  std::string title;
  std::function<void()> onClick;
};

class Alerts {
 public:
  virtual ~Alerts() = default;

  // Without buttons the alert gets one "OK" button that closes it; given
  // buttons do not close it by themselves.
  virtual void ShowAlert(const std::string& title, const std::string& message, std::vector<AlertButton> buttons = {}) = 0;
  virtual void CloseAlert() = 0;

  // The running game's alerts, or nullptr with an error logged that names `user`.
  static Alerts* Live(const std::string& user);
  // Sets what Live asks; the popup's owner calls it once at registration.
  static void Provide(std::function<Alerts*()> provider);
};

}  // namespace game
