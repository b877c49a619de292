#include "render/solid_panel.h"

#include <algorithm>

#include "render/color_convert.h"

namespace render {
namespace {

// The outline lies within a few pixels of the edge, the rounding within the radius.
constexpr int kOutlineReach = 4;

}  // namespace

bool SolidPanelInside(const CachedTexture& panel, SDL_Rect dst, int radius, engine::Color fill, SDL_Rect* inside) {
  const int frame = std::max(radius, kOutlineReach) + 1;
  // A see-through panel blends everywhere; a small one gains nothing.
  if (fill.a < 1 || panel.width != dst.w || panel.height != dst.h || dst.w <= 4 * frame || dst.h <= 4 * frame)
    return false;
  *inside = {dst.x + frame, dst.y + frame, dst.w - 2 * frame, dst.h - 2 * frame};
  return true;
}

void DrawSolidPanelFrame(SDL_Renderer* renderer, const CachedTexture& panel, SDL_Rect dst, SDL_Rect inside) {
  const int frame = inside.x - dst.x;
  const SDL_Rect strips[] = {
      {0, 0, dst.w, frame},                          // top
      {0, dst.h - frame, dst.w, frame},              // bottom
      {0, frame, frame, dst.h - 2 * frame},          // left
      {dst.w - frame, frame, frame, dst.h - 2 * frame},  // right
  };
  for (const SDL_Rect& src : strips) {
    const SDL_Rect to{dst.x + src.x, dst.y + src.y, src.w, src.h};
    SDL_RenderCopy(renderer, panel.texture, &src, &to);
  }
}

bool DrawSolidPanel(SDL_Renderer* renderer, const CachedTexture& panel, SDL_Rect dst, int radius, engine::Color fill) {
  SDL_Rect inside;
  if (!SolidPanelInside(panel, dst, radius, fill, &inside)) return false;
  DrawSolidPanelFrame(renderer, panel, dst, inside);
  const SDL_Color c = ToSdl(fill);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRenderDrawBlendMode(renderer, &mode);
  SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
  SDL_RenderFillRect(renderer, &inside);
  SDL_SetRenderDrawBlendMode(renderer, mode);
  SDL_SetRenderDrawColor(renderer, r, g, b, a);
  return true;
}

}  // namespace render
