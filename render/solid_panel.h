#pragma once
// A solid rounded panel drawn fast: only its frame (the rounded corners and the outline)
// is copied from its drawn texture, the inside, all one colour, is filled. The software
// renderer blends every copied pixel, so a large panel costs a fraction of a full copy.
#include <SDL.h>

#include "engine/math.h"
#include "render/texture_store.h"

namespace render {

// Copies `panel` (drawn at dst's size, `radius` its corner radius, filled with `fill`) to
// `dst`; false, drawing nothing, for a see-through or small panel, or one drawn at another size.
bool DrawSolidPanel(SDL_Renderer* renderer, const CachedTexture& panel, SDL_Rect dst, int radius, engine::Color fill);
// The rectangle DrawSolidPanel fills with `fill`, every pixel of it opaque; false where it
// would draw nothing.
bool SolidPanelInside(const CachedTexture& panel, SDL_Rect dst, int radius, engine::Color fill, SDL_Rect* inside);
// The copied part alone: the frame around `inside`, for a caller that paints the inside itself.
void DrawSolidPanelFrame(SDL_Renderer* renderer, const CachedTexture& panel, SDL_Rect dst, SDL_Rect inside);

}  // namespace render
