#include "render/token_cache.h"

namespace render {

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Pixels& pixels) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  if (texture) SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4);
  return texture;
}

const CachedTexture* TokenCache::Get(const Token& token) {
  if (token.width < 1 || token.height < 1) return nullptr;
  std::string key = token.Key();
  if (auto* found = store_.Find(key)) return found;
  Pixels pixels = RasteriseToken(token);
  return store_.Put(key, {MakeTexture(renderer_, pixels), pixels.width, pixels.height});
}

}  // namespace render
