#pragma once
// The share sheet. This build has no native one: the request is shown in
// the game's popup with its title, subject and text (when there is one),
// and a button that copies them to the clipboard and says so.

#include <string>

namespace game {

struct ShareRequest {
  std::string title;
  std::string subject;
  std::string text;  // empty: no text
};

void ShowShareSheet(const ShareRequest& request);

}  // namespace game
