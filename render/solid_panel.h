#pragma once
// A solid rounded panel drawn fast: only its rounded corners and its outline are copied
// from its drawn texture, the rest, all one colour, is filled. The software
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
// The frame around `inside` alone, for a caller that paints the inside itself: the corners
// and the outline copied, the rest of the frame filled.
void DrawSolidPanelFrame(SDL_Renderer* renderer, const CachedTexture& panel, SDL_Rect dst, SDL_Rect inside,
                         engine::Color fill);

}  // namespace render
