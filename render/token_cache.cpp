/*
 * Keeps one texture per distinct token: Get tries the last token of this frame, then the store by
 * key, and only on a miss rasterises the shape and uploads it through MakeTexture.
 */
#include "render/token_cache.h"

#include <vector>

namespace render {

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Pixels& pixels) {
  // ARGB8888 is what window surfaces use; blending it onto them takes SDL's fast path.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  if (!texture) return nullptr;
  std::vector<Uint32> argb(size_t(pixels.width) * pixels.height);
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint8_t* p = &pixels.rgba[i * 4];
    // The shifts work on values, so the result does not depend on byte order: bytes 255, 128, 0,
    // 255 (R, G, B, A) become 0xFFFF8000.
    argb[i] = Uint32(p[3]) << 24 | Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | Uint32(p[2]);
  }
  SDL_UpdateTexture(texture, nullptr, argb.data(), pixels.width * 4);
  return texture;
}

const CachedTexture* TokenCache::Get(const Token& token) {
  if (token.width < 1 || token.height < 1) return nullptr;
  const TokenKey key = token.Key();
  if (last_ && key == last_key_) return last_;  // already marked as used this frame
  const CachedTexture* found = store_.Find(key);
  if (!found) {
    Pixels pixels = RasteriseToken(token);
    found = store_.Put(key, {MakeTexture(renderer_, pixels), pixels.width, pixels.height});
  }
  last_key_ = key;
  last_ = found;
  return found;
}

}  // namespace render
