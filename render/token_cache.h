#pragma once
// Shape textures made on first use and shared by every object that looks the same, so a
// thousand soldiers of one camp are drawn from one texture.
#include <SDL.h>

#include "render/texture_store.h"
#include "render/token_art.h"

namespace render {

class TokenCache {
 public:
  explicit TokenCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  // nullptr for a token smaller than a pixel.
  const CachedTexture* Get(const Token& token);
  void EndFrame() {
    store_.EndFrame();
    last_ = nullptr;
  }

 private:
  SDL_Renderer* renderer_;
  // The latest token asked for this frame: soldiers of a camp come one after another.
  TokenKey last_key_{};
  const CachedTexture* last_ = nullptr;
  TextureStore<TokenKey, TokenKeyHash> store_;
};

// A texture from straight-alpha RGBA pixels (nullptr when SDL refuses).
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Pixels& pixels);

}  // namespace render
