#pragma once
// Picture files under the assets folder, loaded once and kept.
#include <SDL.h>

#include <map>
#include <string>

#include "render/texture_store.h"

namespace render {

class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, std::string assetsDir) : renderer_(renderer), assets_dir_(std::move(assetsDir)) {}
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;
  // The picture of a file relative to the assets folder; nullptr when it cannot be read.
  const CachedTexture* Get(const std::string& file);

 private:
  SDL_Renderer* renderer_;
  std::string assets_dir_;
  std::map<std::string, CachedTexture> pictures_;  // failed loads stay as null entries
};

}  // namespace render
