#pragma once
// The inside of a solid panel with the texts on it, kept as one opaque picture: a panel
// that stays the same is copied in one go instead of being filled and written on every
// frame. A picture is made on the second frame in a row that asks for the same inside, so
// a panel whose texts change every frame is drawn as it always was.
#include <SDL.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/math.h"
#include "render/text_cache.h"
#include "render/texture_store.h"

namespace render {

// A text run as the interface draws it: its top-left corner on the screen and its fading.
struct PlacedRun {
  const TextRun* run = nullptr;
  int x = 0, y = 0;
  float alpha = 1;
};

class PanelInsides {
 public:
  explicit PanelInsides(SDL_Renderer* renderer) : renderer_(renderer) {}
  // Copies `inside`, filled with `fill` and the runs drawn over it, from its kept picture;
  // `key` names all of that (the runs' texts, sizes, colours and places). False, drawing
  // nothing, while no picture is kept or where none can be made.
  bool Draw(const std::string& key, SDL_Rect inside, engine::Color fill, const std::vector<PlacedRun>& runs);
  void EndFrame();
  uint64_t made() const { return pictures_.made(); }

 private:
  const CachedTexture* Make(const std::string& key, SDL_Rect inside, engine::Color fill,
                            const std::vector<PlacedRun>& runs);

  SDL_Renderer* renderer_;
  TextureStore<std::string> pictures_;
  std::unordered_set<std::string> asked_, asked_before_;  // not kept when asked, this frame and the last
};

}  // namespace render
