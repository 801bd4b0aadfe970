#include "engine/render/Display.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/CanvasGeometry.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The output pixels a command may write, in floats: its rectangle, turned.
struct Bounds {
  float left = 0, top = 0, right = 0, bottom = 0;

  static Bounds Of(const DrawCommand& c) {
    if (c.rotation == 0) return {c.dest.x, c.dest.y, c.dest.x + c.dest.width, c.dest.y + c.dest.height};
    const Vec2 pivot{c.dest.x + c.center.x, c.dest.y + c.center.y};
    Bounds b{pivot.x, pivot.y, pivot.x, pivot.y};
    const Vec2 corners[4] = {{c.dest.x, c.dest.y},
                             {c.dest.x + c.dest.width, c.dest.y},
                             {c.dest.x + c.dest.width, c.dest.y + c.dest.height},
                             {c.dest.x, c.dest.y + c.dest.height}};
    for (const Vec2& corner : corners) {
      const Vec2 p = pivot + RotateVector(corner - pivot, c.rotation);
      b.left = std::min(b.left, p.x);
      b.top = std::min(b.top, p.y);
      b.right = std::max(b.right, p.x);
      b.bottom = std::max(b.bottom, p.y);
    }
    return b;
  }
  bool Covers(const platform::PixelRect& r) const {
    return left <= r.x && top <= r.y && right >= r.x + r.width && bottom >= r.y + r.height;
  }
  bool Inside(const platform::PixelRect& r) const {
    return left >= r.x && top >= r.y && right <= r.x + r.width && bottom <= r.y + r.height;
  }
  bool Meets(const platform::PixelRect& r) const {
    return left < r.x + r.width && right > r.x && top < r.y + r.height && bottom > r.y;
  }
};

// Every pixel of `area` is written by `c` as it is: nothing of what lay
// below shows through there.
bool HidesBelow(const DrawCommand& c, const platform::PixelRect& area) {
  if (c.color.a != 255 || c.rotation != 0 || !Bounds::Of(c).Covers(area)) return false;
  return !c.texture || c.texture->opaque();
}

// Cut by a clip, the command writes the same pixels as whole inside it: a
// fill, or a texture copied 1:1 without turning or flipping. (A scaled copy
// is sampled afresh for the part left by the clip.)
bool ClipsExactly(const DrawCommand& c) {
  if (c.rotation != 0) return false;
  if (!c.texture) return true;
  const int width = c.source.width > 0 ? c.source.width : c.texture->width();
  const int height = c.source.width > 0 ? c.source.height : c.texture->height();
  return !c.flipX && !c.flipY && c.dest.width == width && c.dest.height == height;
}

// The pixels in which `list` differs from `shown`, two pixels wider on each
// side (a turned picture may spill over its exact corners); nullopt when the whole list is better drawn: the output
// changed size, the part is more than half of it, or a command it cuts
// would not be drawn exactly in it.
std::optional<platform::PixelRect> ChangedPart(const DrawList& shown, const DrawList& list) {
  if (shown.outputWidth != list.outputWidth || shown.outputHeight != list.outputHeight) return std::nullopt;
  const auto& before = shown.commands;
  const auto& after = list.commands;
  size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
  size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
    ++suffix;
  bool any = false;
  Bounds changed;
  auto add = [&](const DrawCommand& c) {
    const Bounds b = Bounds::Of(c);
    changed = any ? Bounds{std::min(changed.left, b.left), std::min(changed.top, b.top),
                           std::max(changed.right, b.right), std::max(changed.bottom, b.bottom)}
                  : b;
    any = true;
  };
  const bool sameCount = before.size() == after.size();
  for (size_t i = prefix; i < before.size() - suffix; ++i)
    if (!sameCount || !(before[i] == after[i])) add(before[i]);
  for (size_t i = prefix; i < after.size() - suffix; ++i)
    if (!sameCount || !(before[i] == after[i])) add(after[i]);
  if (!any) return platform::PixelRect{};
  const int left = std::max(0, static_cast<int>(std::floor(changed.left)) - 2);
  const int top = std::max(0, static_cast<int>(std::floor(changed.top)) - 2);
  const int right = std::min(list.outputWidth, static_cast<int>(std::ceil(changed.right)) + 2);
  const int bottom = std::min(list.outputHeight, static_cast<int>(std::ceil(changed.bottom)) + 2);
  if (right <= left || bottom <= top) return platform::PixelRect{};
  const platform::PixelRect part{left, top, right - left, bottom - top};
  if (2ll * part.width * part.height > 1ll * list.outputWidth * list.outputHeight) return std::nullopt;
  for (const DrawCommand& c : after) {
    const Bounds b = Bounds::Of(c);
    if (b.Meets(part) && !b.Inside(part) && !ClipsExactly(c)) return std::nullopt;
  }
  return part;
}

}  // namespace

Display::Display(const platform::DisplayOptions& options) : graphics_(platform::OpenGraphics(options)) {}

Display::~Display() = default;

void Display::Draw(const DrawCommand& c) {
  platform::Graphics& g = *graphics_;
  if (!c.texture) {
    g.FillRect(c.dest, c.rotation, c.center, c.color);
    return;
  }
  platform::TextureDraw draw;
  draw.source = c.source;
  draw.dest = c.dest;
  draw.center = c.center;
  draw.rotation = c.rotation;
  draw.flipX = c.flipX;
  draw.flipY = c.flipY;
  draw.color = c.color;
  draw.blend = !(c.texture->opaque() && c.color.a == 255 && c.rotation == 0);
  g.DrawTexture(c.texture->renderer(), draw);
}

void Display::Execute(const DrawList& list, const platform::PixelRect& area) {
  // What an opaque command covering the area hides is not drawn (nor cleared).
  size_t first = list.commands.size();
  while (first > 0 && !HidesBelow(list.commands[first - 1], area)) --first;
  const bool whole = area.x == 0 && area.y == 0 && area.width == list.outputWidth && area.height == list.outputHeight;
  if (first > 0) --first;
  else if (whole) graphics_->Clear({0, 0, 0, 255});
  else graphics_->FillRect(Rect{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
                                static_cast<float>(area.height)},
                           0, {}, {0, 0, 0, 255});
  for (size_t i = first; i < list.commands.size(); ++i)
    if (whole || Bounds::Of(list.commands[i]).Meets(area)) Draw(list.commands[i]);
}

void Display::Present(const DrawList& list, const DrawList* shown) {
  const platform::PixelRect all{0, 0, list.outputWidth, list.outputHeight};
  std::optional<platform::PixelRect> part;
  if (shown && graphics_->KeepsFrame()) part = ChangedPart(*shown, list);
  if (!part) {
    Execute(list, all);
  } else if (part->width > 0) {
    graphics_->SetClip(*part);
    Execute(list, *part);
    graphics_->SetClip(std::nullopt);
  }
  graphics_->Present();
}

std::optional<platform::Bitmap> Display::Render(const DrawList& list) {
  if (!graphics_->BeginCapture({list.outputWidth, list.outputHeight})) {
    log::Error("cannot create a render target: " + graphics_->LastError());
    return std::nullopt;
  }
  Execute(list, {0, 0, list.outputWidth, list.outputHeight});
  std::optional<platform::Bitmap> out = graphics_->EndCapture();
  if (!out) log::Error("cannot read the drawn pixels: " + graphics_->LastError());
  return out;
}

std::optional<platform::Bitmap> Display::ReadOutput() { return graphics_->ReadOutput(); }

}  // namespace engine
