#pragma once
// Pictures the game draws in code instead of loading a file: which shape stands for which
// picture path, in what tint over the image's colour. Paths not listed are plain rounded panels.
#include <string_view>

#include "engine/math.h"
#include "render/token_art.h"

namespace render {

struct DrawnPicture {
  std::string_view path;
  TokenShape shape = TokenShape::Panel;
  engine::Color tint{1, 1, 1, 1};
};

inline DrawnPicture DrawnPictureOf(std::string_view picturePath) {
  // The six level gifts are presents in six wrappings.
  static constexpr DrawnPicture kDrawn[] = {
      {"Texture/arrow", TokenShape::Arrow},
      {"Texture/UI/hand", TokenShape::Hand},
      {"Texture/UI/coin", TokenShape::Coin},
      {"Texture/UI/effect", TokenShape::Spark},
      {"Texture/UI/gift/gift1", TokenShape::Gift, {0.86f, 0.3f, 0.36f, 1}},
      {"Texture/UI/gift/gift2", TokenShape::Gift, {0.3f, 0.56f, 0.86f, 1}},
      {"Texture/UI/gift/gift3", TokenShape::Gift, {0.36f, 0.7f, 0.42f, 1}},
      {"Texture/UI/gift/gift4", TokenShape::Gift, {0.9f, 0.62f, 0.2f, 1}},
      {"Texture/UI/gift/gift5", TokenShape::Gift, {0.6f, 0.4f, 0.8f, 1}},
      {"Texture/UI/gift/gift6", TokenShape::Gift, {0.2f, 0.66f, 0.68f, 1}},
      {"Texture/UI/cheat/cheat1", TokenShape::Badge},
      {"Texture/UI/cheat/cheat2", TokenShape::Disc},
      {"Texture/UI/cheat/hand", TokenShape::Arrow},
  };
  for (const DrawnPicture& e : kDrawn)
    if (e.path == picturePath) return e;
  return {picturePath};
}

}  // namespace render
