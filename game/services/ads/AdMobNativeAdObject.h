#pragma once
// The display of a native ad slot: when it starts it shows the slot named by
// `key` (its "PR" label, headline and picture) and, if the slot holds an ad,
// marks it shown and registers this object as the ad's icon. A key that
// names no slot is a content error: logged, the display stays empty.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace game {

class AdMobNativeAdObject : public engine::Component {
 public:
  std::string key;
  engine::Ref<engine::Text> PRText;
  engine::Ref<engine::Text> ShortText;
  engine::Ref<engine::RawImage> AdImage;

 protected:
  void Start() override;
};

void RegisterAdMobNativeAdObjectTypes();

}  // namespace game
