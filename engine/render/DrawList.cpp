#include "engine/render/DrawList.h"

namespace engine {

bool DrawCommand::operator==(const DrawCommand& o) const {
  // The texture is known by its id and version; the pointer may be reused.
  return textureId == o.textureId && textureVersion == o.textureVersion && source.x == o.source.x &&
         source.y == o.source.y && source.w == o.source.w && source.h == o.source.h && dest == o.dest &&
         center == o.center && rotation == o.rotation && flipX == o.flipX && flipY == o.flipY && snap == o.snap &&
         r == o.r && g == o.g && b == o.b && a == o.a;
}

}  // namespace engine
