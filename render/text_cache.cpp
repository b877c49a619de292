#include "render/text_cache.h"

#include <algorithm>
#include <cmath>

#include "render/color_convert.h"
#include "render/inked_parts.h"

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

SDL_Surface* TextCache::Render(TTF_Font* font, std::string_view text, SDL_Color color, int wrapWidth) {
  std::string owned(text);
  return wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), color, Uint32(wrapWidth))
                       : TTF_RenderUTF8_Blended(font, owned.c_str(), color);
}

// Makes the run of a rendered surface, files it under the current key and frees it.
const TextRun* TextCache::Keep(SDL_Surface* surface) {
  if (!surface) return nullptr;
  TextRun run;
  run.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  run.width = surface->w;
  run.height = surface->h;
  run.inked = InkedParts(surface);
  SDL_FreeSurface(surface);
  return runs_.Put(key_, std::move(run));
}

const TextRun* TextCache::Get(std::string_view text, int pixelSize, int wrapWidth) {
  return GetIn(text, pixelSize, wrapWidth, SDL_Color{255, 255, 255, 255});
}

const TextRun* TextCache::GetInked(std::string_view text, int pixelSize, int wrapWidth, engine::Color ink) {
  SDL_Color colour = ToSdl(ink);
  colour.a = 255;
  return GetIn(text, pixelSize, wrapWidth, colour);
}

const TextRun* TextCache::GetIn(std::string_view text, int pixelSize, int wrapWidth, SDL_Color ink) {
  if (text.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  key_.assign(text);
  key_ += '\x1f';
  key_ += std::to_string(pixelSize);
  key_ += '/';
  key_ += std::to_string(wrapWidth);
  // White runs keep the key they always had; an inked run adds its three colour bytes.
  if (ink.r != 255 || ink.g != 255 || ink.b != 255)
    for (Uint8 byte : {ink.r, ink.g, ink.b}) key_ += char(byte);
  if (auto* run = runs_.Find(key_)) return run;
  TTF_Font* font = FontAt(pixelSize, 0);
  if (!font) return nullptr;
  return Keep(Render(font, text, ink, wrapWidth));
}

const TextRun* TextCache::GetHaloed(std::string_view text, int pixelSize, int outline, engine::Color ink,
                                    engine::Color halo) {
  if (text.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  const SDL_Color front = ToSdl(ink), back = ToSdl(halo);
  key_.assign(text);
  key_ += '\x1e';
  key_ += std::to_string(pixelSize);
  key_ += '/';
  key_ += std::to_string(outline);
  // The two colours as their eight bytes: the key is built for every label every frame.
  for (Uint8 byte : {front.r, front.g, front.b, front.a, back.r, back.g, back.b, back.a}) key_ += char(byte);
  if (auto* run = runs_.Find(key_)) return run;
  TTF_Font* plain = FontAt(pixelSize, 0);
  TTF_Font* outlined = FontAt(pixelSize, outline);
  if (!plain || !outlined) return nullptr;
  SDL_Surface* under = Render(outlined, text, back, 0);
  SDL_Surface* over = Render(plain, text, front, 0);
  if (under && over) {
    // The run sits in the middle of its halo, which surrounds every one of its pixels.
    SDL_SetSurfaceBlendMode(over, SDL_BLENDMODE_BLEND);
    SDL_Rect at{(under->w - over->w) / 2, (under->h - over->h) / 2, over->w, over->h};
    SDL_BlitSurface(over, nullptr, under, &at);
  }
  if (over) SDL_FreeSurface(over);
  return Keep(under);
}

void DrawTinted(SDL_Renderer* renderer, const TextRun& run, float x, float y, engine::Color color) {
  SDL_Color c = ToSdl(color);
  SDL_SetTextureColorMod(run.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(run.texture, c.a);
  const float left = std::round(x), top = std::round(y);
  for (const SDL_Rect& part : run.inked) {
    const SDL_FRect dst{left + float(part.x), top + float(part.y), float(part.w), float(part.h)};
    SDL_RenderCopyF(renderer, run.texture, &part, &dst);
  }
}

void DrawInked(SDL_Renderer* renderer, const TextRun& run, float x, float y, float alpha) {
  DrawTinted(renderer, run, x, y, {1, 1, 1, alpha});
}

}  // namespace render
