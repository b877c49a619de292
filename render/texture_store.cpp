/*
 * Looks textures up by key, stores new ones and destroys those left unused, with a frame counter
 * as the shared clock. Finding or storing a texture stamps its entry with the current frame, and
 * ending a frame moves the counter on.
 */
#include "render/texture_store.h"

namespace render {

TextureStore::~TextureStore() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture.texture);
}

const CachedTexture* TextureStore::Find(const std::string& key) {
  auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  found->second.lastUsed = frame_;
  return &found->second.texture;
}

const CachedTexture* TextureStore::Put(const std::string& key, CachedTexture texture) {
  if (!texture.texture) return nullptr;
  SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
  auto& entry = entries_[key];
  if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
  entry = Entry{texture, frame_};
  ++made_;
  return &entry.texture;
}

void TextureStore::EndFrame() {
  ++frame_;
  // A sweep now and then is enough: entries live for seconds, not frames.
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With a sweep on every 60th frame, an entry last used in frame 1 survives the sweep at 180
    // (179 frames unused) and goes at 240.
    if (frame_ - it->second.lastUsed > kUnusedFrames) {
      SDL_DestroyTexture(it->second.texture.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace render
