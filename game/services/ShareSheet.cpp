/*
 * Offers a request to the platform first and falls back to the game's popup with copy and close
 * buttons. Without a live popup the fallback does nothing.
 */
#include "game/services/ShareSheet.h"

#include "engine/core/Object.h"
#include "game/services/Device.h"
#include "game/ui/AlertManager.h"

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
  engine::Ref<Popup> popup = AlertManager::LivePopup("Share");
  if (!popup) return;
  std::vector<PopupButtonParams> buttons{
      {"コピー",
       [popup, copied = ClipboardText(request)] {
         if (!popup) return;
         // Closed before the confirmation is shown in the same popup; the other order would close
         // the confirmation.
         popup->Close();
         if (Device::CopyToClipboard(copied)) popup->ShowAlert("", "クリップボードにコピーしました");
       }},
      {"閉じる",
       [popup] {
         if (popup) popup->Close();
       }},
  };
  popup->ShowAlert(request.title, Message(request), std::move(buttons));
}

}  // namespace game
