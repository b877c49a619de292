/*
 * Loads a picture on its first request and answers later ones from the map, which owns the
 * textures.
 */
#include "render/picture_cache.h"

#include <SDL_image.h>

namespace render {

// The renderer must still exist here, because destroying it frees its textures too.
PictureCache::~PictureCache() {
  for (auto& [file, picture] : pictures_)
    if (picture.texture) SDL_DestroyTexture(picture.texture);
}

const CachedTexture* PictureCache::Get(const std::string& file) {
  auto found = pictures_.find(file);
  if (found == pictures_.end()) {
    CachedTexture picture;
    if (SDL_Surface* surface = IMG_Load((assets_dir_ + "/" + file).c_str())) {
      picture = {SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
      SDL_FreeSurface(surface);
      if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    }
    found = pictures_.emplace(file, picture).first;
  }
  // Map entries never move, so the pointer survives later insertions.
  return found->second.texture ? &found->second : nullptr;
}

}  // namespace render
