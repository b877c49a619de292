#pragma once
// Pictures the game draws in code instead of loading a file: which shape stands for which
// picture path. Paths not listed are plain rounded panels.
#include <string_view>

#include "render/token_art.h"

namespace render {

inline TokenShape DrawnPictureShape(std::string_view picturePath) {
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

}  // namespace render
