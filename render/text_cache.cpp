#include "render/text_cache.h"

#include <algorithm>
#include <cmath>

#include "render/color_convert.h"

namespace render {

TextCache::TextCache(SDL_Renderer* renderer, FontFile font) : renderer_(renderer), font_file_(std::move(font)) {
  if (!TTF_WasInit()) TTF_Init();
}

TextCache::~TextCache() {
  for (auto& [size, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* TextCache::FontAt(int pixelSize, int outline) {
  auto found = fonts_.find({pixelSize, outline});
  if (found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFontIndex(font_file_.path.c_str(), pixelSize, font_file_.index);
  // An outline is a property of the open font, so halos get fonts of their own.
  if (font && outline > 0) TTF_SetFontOutline(font, outline);
  fonts_[{pixelSize, outline}] = font;  // a failed open stays null, so it is not retried every frame
  return font;
}

const CachedTexture* TextCache::Get(std::string_view text, int pixelSize, int wrapWidth, int outline) {
  if (text.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  key_.assign(text);
  key_ += '\x1f';
  key_ += std::to_string(pixelSize);
  key_ += '/';
  key_ += std::to_string(wrapWidth);
  key_ += '/';
  key_ += std::to_string(outline);
  if (auto* run = runs_.Find(key_)) return run;
  TTF_Font* font = FontAt(pixelSize, outline);
  if (!font) return nullptr;
  std::string owned(text);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), white, Uint32(wrapWidth))
                                       : TTF_RenderUTF8_Blended(font, owned.c_str(), white);
  if (!surface) return nullptr;
  CachedTexture run{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  return runs_.Put(key_, run);
}

void DrawTinted(SDL_Renderer* renderer, const CachedTexture& texture, float x, float y, engine::Color color) {
  SDL_Color c = ToSdl(color);
  SDL_SetTextureColorMod(texture.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture.texture, c.a);
  SDL_FRect dst{std::round(x), std::round(y), float(texture.width), float(texture.height)};
  SDL_RenderCopyF(renderer, texture.texture, nullptr, &dst);
}

}  // namespace render
