// Object templates as addressable assets: a JSON file holding one object.

#include "engine/assets/AssetLoaders.h"
#include "engine/scene/SceneData.h"
#include "engine/scene/Template.h"

namespace engine {

void RegisterTemplateAssetTypes() {
  AssetLoaders::Register<Template>("template", {".json"}, [](const std::string& bytes, const std::string& resourcePath) {
    Template t;
    t.path = resourcePath;
    t.root = SceneData::ParseTemplate(SceneData::ParseText(bytes, resourcePath), resourcePath);
    return t;
  });
}

}  // namespace engine
