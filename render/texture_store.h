#pragma once
// Textures kept by a key and dropped when unused for a while: the common part of the
// text cache (text keys, runs with their inked parts) and the shape cache (whole-number keys).
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

namespace render {

struct CachedTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

// `Value` is a CachedTexture or a class derived from it.
template <class Key, class Hash = std::hash<Key>, class Value = CachedTexture>
class TextureStore {
 public:
  TextureStore() = default;
  ~TextureStore() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture.texture);
  }
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // The texture under the key (marked as used this frame), or nullptr.
  const Value* Find(const Key& key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return &found->second.texture;
  }
  // Takes ownership of the texture; nullptr when it is null.
  const Value* Put(const Key& key, Value texture) {
    if (!texture.texture) return nullptr;
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
    auto& entry = entries_[key];
    if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
    entry = Entry{std::move(texture), frame_};
    ++made_;
    return &entry.texture;
  }
  // Ends a drawn frame; entries unused for kUnusedFrames frames are destroyed.
  void EndFrame() {
    ++frame_;
    // A sweep now and then is enough: entries live for seconds, not frames.
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (frame_ - it->second.lastUsed > kUnusedFrames) {
        SDL_DestroyTexture(it->second.texture.texture);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }
  uint64_t made() const { return made_; }

  static constexpr uint64_t kUnusedFrames = 180;

 private:
  struct Entry {
    Value texture;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<Key, Entry, Hash> entries_;
  uint64_t frame_ = 0;
  uint64_t made_ = 0;
};

}  // namespace render
