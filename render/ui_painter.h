#pragma once
// Draws interface trees over the board: images (plain panels or pictures, filled from the
// left), texts, buttons with pressed and disabled looks, scroll lists and clip areas cut to their
// rectangles. Canvases with a higher sort order draw later.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/ui.h"
#include "render/panel_insides.h"
#include "render/picture_cache.h"
#include "render/text_cache.h"
#include "render/token_cache.h"

namespace render {

class UiPainter {
 public:
  UiPainter(SDL_Renderer* renderer, TokenCache& tokens, TextCache& texts, PictureCache& pictures)
      : renderer_(renderer), tokens_(tokens), texts_(texts), pictures_(pictures), insides_(renderer) {}
  void Draw(const std::vector<const engine::Canvas*>& canvases, engine::Ui& ui, const engine::Resources& resources);
  // Where Draw will paint solid colour over everything before it: the inside of the
  // largest solid panel, cut to the area it is drawn in; empty without one. The board
  // need not be drawn there. Worked out by the same walk that draws, drawing nothing.
  SDL_Rect Covered(const std::vector<const engine::Canvas*>& canvases, engine::Ui& ui,
                   const engine::Resources& resources);
  void EndFrame() { insides_.EndFrame(); }
  // Pictures of panel insides with their texts made so far.
  uint64_t panelInsidesMade() const { return insides_.made(); }

 private:
  void Walk(const std::vector<const engine::Canvas*>& canvases, engine::Ui& ui, const engine::Resources& resources);
  void DrawObject(const engine::GameObject& object, const SDL_Rect* clip);
  // True when the image's object was drawn whole with it, its texts and its children too.
  bool DrawImage(const engine::GameObject& object, const engine::Image& image, engine::Rect rect, engine::Color color,
                 double turn, engine::Vec2 pivot, const SDL_Rect* clip);
  void Cover(SDL_Rect inside, const SDL_Rect* clip);
  // A solid panel with nothing but texts on it, copied from a kept picture of its inside.
  bool DrawPanelWithTexts(const engine::GameObject& panel, const CachedTexture& picture, SDL_Rect dst,
                          SDL_Rect inside, engine::Color fill);
  // The texts of `object` and of everything on it, as DrawObject would draw them; false when
  // anything else would be drawn or a text reaches out of `inside`.
  bool PlaceTexts(const engine::GameObject& object, SDL_Rect inside, bool isPanel);
  struct LaidText {
    const TextRun* run = nullptr;  // nullptr: nothing to draw
    float x = 0, y = 0;
    int size = 0, wrap = 0;
  };
  // `objectScale`: the text's object's scale, parents included (1 for most).
  LaidText LayOutText(const engine::Text& text, engine::Rect rect, float objectScale);
  void DrawText(const engine::Text& text, engine::Rect rect, float objectScale);
  void DrawFieldText(const std::string& text, engine::Rect rect);

  SDL_Renderer* renderer_;
  TokenCache& tokens_;
  TextCache& texts_;
  PictureCache& pictures_;
  const engine::Resources* resources_ = nullptr;
  float scale_ = 1;
  std::vector<const engine::Canvas*> sorted_;
  bool planning_ = false;  // walking for Covered: nothing is drawn
  SDL_Rect covered_{};
  PanelInsides insides_;
  std::vector<PlacedRun> placed_;  // the texts of the panel being drawn
  std::string key_;                // and what names its inside's picture
};

}  // namespace render
