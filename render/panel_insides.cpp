/*
 * Caches panel interiors as render-target textures, keyed by a string that stands for everything
 * drawn in them. Draw copies a kept picture, or notes the key and returns false, leaving the
 * drawing to the caller; when the key was also noted last frame, Make renders the picture instead.
 * EndFrame has to run once per frame, because it turns this frame's misses into last frame's.
 */
#include "render/panel_insides.h"

#include "render/color_convert.h"
#include "render/opaque_layer.h"

namespace render {
namespace {

// What drawing into a picture of its own changes on the renderer, put back as it was.
class KeptDrawingState {
 public:
  explicit KeptDrawingState(SDL_Renderer* renderer) : renderer_(renderer), target_(SDL_GetRenderTarget(renderer)) {
    SDL_RenderGetViewport(renderer_, &viewport_);
    clipped_ = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip_);
    SDL_GetRenderDrawColor(renderer_, &r_, &g_, &b_, &a_);
    SDL_GetRenderDrawBlendMode(renderer_, &mode_);
  }
  ~KeptDrawingState() {
    // The target goes back first, because a viewport or clip set before it would land on the
    // picture instead.
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetViewport(renderer_, &viewport_);
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
    SDL_SetRenderDrawColor(renderer_, r_, g_, b_, a_);
    SDL_SetRenderDrawBlendMode(renderer_, mode_);
  }
  KeptDrawingState(const KeptDrawingState&) = delete;
  KeptDrawingState& operator=(const KeptDrawingState&) = delete;

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* target_;
  SDL_Rect viewport_{}, clip_{};
  SDL_bool clipped_ = SDL_FALSE;
  Uint8 r_ = 0, g_ = 0, b_ = 0, a_ = 0;
  SDL_BlendMode mode_ = SDL_BLENDMODE_NONE;
};

}  // namespace

bool PanelInsides::Draw(const std::string& key, SDL_Rect inside, engine::Color fill, const std::vector<PlacedRun>& runs) {
  const CachedTexture* picture = pictures_.Find(key);
  if (!picture) {
    if (!asked_before_.count(key)) {
      // A key first missed in frame 1 is noted here; EndFrame moves it to asked_before_, so a miss
      // in frame 2 goes on to Make.
      asked_.insert(key);
      return false;
    }
    picture = Make(key, inside, fill, runs);
    if (!picture) return false;
  }
  SDL_RenderCopy(renderer_, picture->texture, nullptr, &inside);
  return true;
}

const CachedTexture* PanelInsides::Make(const std::string& key, SDL_Rect inside, engine::Color fill,
                                        const std::vector<PlacedRun>& runs) {
  if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
  SDL_Texture* picture =
      SDL_CreateTexture(renderer_, OpaqueLayerFormat(renderer_), SDL_TEXTUREACCESS_TARGET, inside.w, inside.h);
  if (!picture) return nullptr;
  {
    // This scope ends before Put, so the former target is back by the time the picture is stored.
    KeptDrawingState kept(renderer_);
    if (SDL_SetRenderTarget(renderer_, picture) != 0) {
      SDL_DestroyTexture(picture);
      return nullptr;
    }
    // In the screen's own format the runs blend into the fill exactly as they do on the screen.
    const SDL_Color c = ToSdl(fill);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
    // Runs carry screen positions, so the panel's corner is subtracted: a run at x 130 in an
    // inside starting at x 100 is drawn at 30.
    for (const PlacedRun& placed : runs)
      DrawInked(renderer_, *placed.run, float(placed.x - inside.x), float(placed.y - inside.y), placed.alpha);
  }
  const CachedTexture* kept = pictures_.Put(key, {picture, inside.w, inside.h});
  if (kept) SDL_SetTextureBlendMode(kept->texture, SDL_BLENDMODE_NONE);  // opaque: a plain copy
  return kept;
}

void PanelInsides::EndFrame() {
  pictures_.EndFrame();
  asked_before_.swap(asked_);
  asked_.clear();
}

}  // namespace render
