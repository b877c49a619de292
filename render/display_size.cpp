/*
 * Brings SDL's video up just long enough to read display 0's usable bounds; a failed call leaves 0
 * by 0.
 */
#include "render/display_size.h"

#include <SDL.h>

namespace render {

DisplayArea UsableDisplayArea() {
  DisplayArea area;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return area;
  SDL_Rect bounds;
  if (SDL_GetDisplayUsableBounds(0, &bounds) == 0) area = {bounds.w, bounds.h};
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return area;
}

}  // namespace render
