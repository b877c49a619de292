#pragma once
// Textures kept by a key and dropped when unused for a while: the common part of the
// text cache and the shape cache.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace render {

struct CachedTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

class TextureStore {
 public:
  TextureStore() = default;
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // The texture under the key (marked as used this frame), or nullptr.
  const CachedTexture* Find(const std::string& key);
  // Takes ownership of the texture; nullptr when it is null.
  const CachedTexture* Put(const std::string& key, CachedTexture texture);
  // Ends a drawn frame; entries unused for kUnusedFrames frames are destroyed.
  void EndFrame();
  uint64_t made() const { return made_; }

  static constexpr uint64_t kUnusedFrames = 180;

 private:
  struct Entry {
    CachedTexture texture;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<std::string, Entry> entries_;
  uint64_t frame_ = 0;
  uint64_t made_ = 0;
};

}  // namespace render
