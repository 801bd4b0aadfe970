#pragma once
// The app's name and its store, review and other-apps links; deployment
// settings set in scene data on the game manager's template.

#include <string>

namespace game {

struct AppInfo {
  std::string AppName;            // the subject of the share sheet
  std::string iOS_AppUrl;         // the share text on iOS
  std::string iOS_ReviewUrl;
  std::string iOS_OtherApps;
  std::string Android_AppUrl;     // the share text on Android
  std::string Android_ReviewUrl;  // opened by OpenReviewPage()
  std::string Android_OtherApps;  // opened by OtherApps()
};

}  // namespace game
