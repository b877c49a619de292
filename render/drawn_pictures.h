#pragma once
// Pictures the game draws in code instead of loading a file: which shape stands for which
// picture path. Paths not listed are plain rounded panels.
#include <string_view>

#include "render/skin_art.h"
#include "render/token_art.h"

namespace render {

// "Texture/Skin/skin" + n names soldier skin n's picture.
inline constexpr std::string_view kSkinPicturePrefix = "Texture/Skin/skin";

inline TokenShape DrawnPictureShape(std::string_view picturePath) {
  if (picturePath.size() == kSkinPicturePrefix.size() + 1 && picturePath.substr(0, kSkinPicturePrefix.size()) == kSkinPicturePrefix) {
    const char n = picturePath.back();
    if (n >= '0' && n < '0' + kSkinArts) return SkinShape(n - '0');
  }
  struct Entry {
    std::string_view path;
    TokenShape shape;
  };
  static constexpr Entry kDrawn[] = {
      {"Texture/arrow", TokenShape::Arrow},
      {"Texture/UI/cheat/cheat1", TokenShape::Badge},
      {"Texture/UI/cheat/cheat2", TokenShape::Disc},
      {"Texture/UI/cheat/hand", TokenShape::Arrow},
  };
  for (const Entry& e : kDrawn)
    if (e.path == picturePath) return e.shape;
  return TokenShape::Panel;
}

// A world sprite without a picture file: its drawn picture, or a plain disc.
inline TokenShape DrawnSpriteShape(std::string_view picturePath) {
  const TokenShape shape = DrawnPictureShape(picturePath);
  return shape == TokenShape::Panel ? TokenShape::Disc : shape;
}

}  // namespace render
