#include "render/solid_panel.h"

#include <algorithm>

#include "render/color_convert.h"

namespace render {
namespace {

// The outline lies within a few pixels of the edge, the rounding within the radius.
constexpr int kOutlineReach = 4;

// Fills the rectangles with `fill`, opaque, leaving the drawing colour and blending as they were.
void FillOpaque(SDL_Renderer* renderer, const SDL_Rect* rects, int count, engine::Color fill) {
  const SDL_Color c = ToSdl(fill);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRenderDrawBlendMode(renderer, &mode);
  SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
  SDL_RenderFillRects(renderer, rects, count);
  SDL_SetRenderDrawBlendMode(renderer, mode);
  SDL_SetRenderDrawColor(renderer, r, g, b, a);
}

}  // namespace

bool SolidPanelInside(const CachedTexture& panel, SDL_Rect dst, int radius, engine::Color fill, SDL_Rect* inside) {
  const int frame = std::max(radius, kOutlineReach) + 1;
  // A see-through panel blends everywhere; a small one gains nothing.
  if (fill.a < 1 || panel.width != dst.w || panel.height != dst.h || dst.w <= 4 * frame || dst.h <= 4 * frame)
    return false;
  *inside = {dst.x + frame, dst.y + frame, dst.w - 2 * frame, dst.h - 2 * frame};
  return true;
}

void DrawSolidPanelFrame(SDL_Renderer* renderer, const CachedTexture& panel, SDL_Rect dst, SDL_Rect inside,
                         engine::Color fill) {
  const int frame = inside.x - dst.x, edge = kOutlineReach + 1, w = dst.w, h = dst.h;
  // The rounded corners, and along the sides the outline's few pixels, are copied...
  const SDL_Rect copied[] = {
      {0, 0, frame, frame},         {w - frame, 0, frame, frame},     {0, h - frame, frame, frame},
      {w - frame, h - frame, frame, frame},                            // corners
      {frame, 0, w - 2 * frame, edge}, {frame, h - edge, w - 2 * frame, edge},  // top, bottom
      {0, frame, edge, h - 2 * frame}, {w - edge, frame, edge, h - 2 * frame},  // left, right
  };
  for (const SDL_Rect& src : copied) {
    const SDL_Rect to{dst.x + src.x, dst.y + src.y, src.w, src.h};
    SDL_RenderCopy(renderer, panel.texture, &src, &to);
  }
  // ...and between them and the inside the panel is all fill.
  const SDL_Rect filled[] = {
      {frame, edge, w - 2 * frame, frame - edge}, {frame, h - frame, w - 2 * frame, frame - edge},
      {edge, frame, frame - edge, h - 2 * frame}, {w - frame, frame, frame - edge, h - 2 * frame},
  };
  SDL_Rect band[4];
  for (int i = 0; i < 4; ++i) band[i] = {dst.x + filled[i].x, dst.y + filled[i].y, filled[i].w, filled[i].h};
  FillOpaque(renderer, band, 4, fill);
}

bool DrawSolidPanel(SDL_Renderer* renderer, const CachedTexture& panel, SDL_Rect dst, int radius, engine::Color fill) {
  SDL_Rect inside;
  if (!SolidPanelInside(panel, dst, radius, fill, &inside)) return false;
  DrawSolidPanelFrame(renderer, panel, dst, inside, fill);
  FillOpaque(renderer, &inside, 1, fill);
  return true;
}

}  // namespace render
