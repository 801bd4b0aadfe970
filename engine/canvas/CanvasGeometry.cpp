/*
 * Works out where an object's rectangle lands on the canvas and answers hit tests and bounds from
 * the result. ComputeGeometry recurses up to the root and caches nothing, so its cost grows with
 * depth and a result goes stale when an ancestor's layout changes. CanvasToLocal reverses the
 * transform, and Contains relies on it.
 */
#include "engine/canvas/CanvasGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
}  // namespace

Vec2 RotateVector(Vec2 v, float degrees) {
  float r = degrees * kDegToRad;
  float c = std::cos(r), s = std::sin(r);
  // With y down this turns clockwise: (1, 0) by 90 degrees becomes (0, 1), which points down.
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

CanvasGeometry ComputeGeometry(const GameObject& object) {
  CanvasGeometry g;
  if (!object.parent()) {
    Rect r = object.rect.LocalRect(kCanvasSize);
    g.size = {r.width, r.height};
    g.local = r;
    g.rotation = object.rect.rotation;
    g.scale = object.rect.scale;
    g.pivot = {r.x + r.width * object.rect.pivot.x, r.y + r.height * object.rect.pivot.y};
  } else {
    CanvasGeometry parent = ComputeGeometry(*object.parent());
    Rect r = object.rect.LocalRect(parent.size);
    g.size = {r.width, r.height};
    // The pivot in the parent's local space, then through the parent's transform.
    Vec2 localPivot{r.x + r.width * object.rect.pivot.x, r.y + r.height * object.rect.pivot.y};
    // The child's layout is measured from the parent's transformed top-left corner. With a parent
    // scale of 2 and rotation of 90, a local pivot of (100, 0) lands 200 units below that corner.
    Vec2 parentOrigin = parent.corners[0];
    Vec2 offset = RotateVector(localPivot * parent.scale, parent.rotation);
    g.pivot = parentOrigin + offset;
    g.rotation = parent.rotation + object.rect.rotation;
    g.scale = parent.scale * object.rect.scale;
    g.local = {g.pivot.x - r.width * object.rect.pivot.x, g.pivot.y - r.height * object.rect.pivot.y, r.width, r.height};
  }
  Vec2 p = object.rect.pivot;
  // Corners relative to the pivot, before scale and rotation: size 200 x 100 with pivot (0.5, 0.5)
  // puts the top-left at (-100, -50).
  Vec2 offsets[4] = {{-p.x * g.size.x, -p.y * g.size.y},
                     {(1 - p.x) * g.size.x, -p.y * g.size.y},
                     {(1 - p.x) * g.size.x, (1 - p.y) * g.size.y},
                     {-p.x * g.size.x, (1 - p.y) * g.size.y}};
  for (int i = 0; i < 4; ++i) g.corners[i] = g.pivot + RotateVector(offsets[i] * g.scale, g.rotation);
  return g;
}

Vec2 CanvasToLocal(const CanvasGeometry& g, Vec2 canvasPoint) {
  Vec2 d = RotateVector(canvasPoint - g.corners[0], -g.rotation);
  // Rotation is undone before scale, the reverse of how the corners were made. A zero scale yields
  // 0 instead of dividing by zero.
  return {g.scale.x != 0 ? d.x / g.scale.x : 0, g.scale.y != 0 ? d.y / g.scale.y : 0};
}

bool CanvasGeometry::Contains(Vec2 canvasPoint) const {
  Vec2 l = CanvasToLocal(*this, canvasPoint);
  return l.x >= 0 && l.y >= 0 && l.x <= size.x && l.y <= size.y;
}

Rect CanvasGeometry::Bounds() const {
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (auto& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
