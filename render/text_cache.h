#pragma once
// Rendered text runs, kept as textures so unchanged labels are not rendered again each
// frame. Plain runs are rendered white and tinted when drawn, so one serves every colour.
// A run is drawn by its inked parts alone: the clear rest would leave every pixel as it is.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "render/chinese_font.h"
#include "render/texture_store.h"

namespace render {

// A run's texture, its full size for laying it out, and the parts of it with ink.
struct TextRun : CachedTexture {
  std::vector<SDL_Rect> inked;
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, FontFile font);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The run for a text at a letter height in pixels, white for tinting; wrapWidth > 0
  // breaks lines to fit. nullptr for an empty text or a font that cannot be opened.
  const TextRun* Get(std::string_view text, int pixelSize, int wrapWidth = 0);
  // The same run in `ink`'s colour (its alpha aside): drawn untinted, the software renderer
  // copies it several times faster than a tinted white one.
  const TextRun* GetInked(std::string_view text, int pixelSize, int wrapWidth, engine::Color ink);
  // The run in `ink` already laid over its halo in `halo` (outline pixels thick; it keeps
  // labels readable on any colour): one texture, drawn in one go.
  const TextRun* GetHaloed(std::string_view text, int pixelSize, int outline, engine::Color ink, engine::Color halo);
  void EndFrame() { runs_.EndFrame(); }
  uint64_t rendered() const { return runs_.made(); }  // cache misses so far

  static constexpr int kMinPixelSize = 8;
  static constexpr int kMaxPixelSize = 240;

 private:
  TTF_Font* FontAt(int pixelSize, int outline);
  SDL_Surface* Render(TTF_Font* font, std::string_view text, SDL_Color color, int wrapWidth);
  const TextRun* Keep(SDL_Surface* surface);
  const TextRun* GetIn(std::string_view text, int pixelSize, int wrapWidth, SDL_Color ink);

  SDL_Renderer* renderer_;
  FontFile font_file_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;  // by size and outline
  TextureStore<std::string, std::hash<std::string>, TextRun> runs_;
  std::string key_;
};

// Draws a run with its top-left corner at (x, y), tinted.
void DrawTinted(SDL_Renderer* renderer, const TextRun& run, float x, float y, engine::Color color);
// Draws an inked run with its top-left corner at (x, y), only faded by `alpha`.
void DrawInked(SDL_Renderer* renderer, const TextRun& run, float x, float y, float alpha);

}  // namespace render
