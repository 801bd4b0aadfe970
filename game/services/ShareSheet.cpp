#include "game/services/ShareSheet.h"

#include "game/services/Alerts.h"
#include "game/services/Device.h"

namespace game {
namespace {

// The popup's message: the subject, then the text on a line of its own.
std::string Message(const ShareRequest& request) {
  return request.text.empty() ? request.subject : request.subject + "\\n" + request.text;
}

std::string ClipboardText(const ShareRequest& request) {
  std::string text = request.title;
  // Empty parts add no space: title "A", no subject and text "C" give "A C".
  for (const std::string* part : {&request.subject, &request.text})
    if (!part->empty()) text += (text.empty() ? "" : " ") + *part;
  return text;
}

}  // namespace

void ShowShareSheet(const ShareRequest& request) {
  if (engine::platform::Platform::Current().Share(request)) return;
  Alerts* alerts = Alerts::Live("Share");
  if (!alerts) return;
  // The buttons ask for the alerts again: a click may come after a scene change.
  std::vector<AlertButton> buttons{
      {"コピー",
       [copied = ClipboardText(request)] {
         Alerts* alerts = Alerts::Live("Share");
         if (!alerts) return;
         alerts->CloseAlert();
         if (Device::CopyToClipboard(copied)) alerts->ShowAlert("", "クリップボードにコピーしました");
       }},
      {"閉じる",
       [] {
         if (Alerts* alerts = Alerts::Live("Share")) alerts->CloseAlert();
       }},
  };
  alerts->ShowAlert(request.title, Message(request), std::move(buttons));
}

}  // namespace game
