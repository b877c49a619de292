#pragma once
// Mouse events pushed into SDL's queue, as a player's left button makes them.
#include <SDL.h>

#include "engine/math.h"

inline void PushMouse(Uint32 type, engine::Vec2 at) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = int(at.x);
    e.motion.y = int(at.y);
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = int(at.x);
    e.button.y = int(at.y);
  }
  SDL_PushEvent(&e);
}
