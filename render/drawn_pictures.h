#pragma once
// Pictures the game draws in code instead of loading a file: which shape stands for which
// picture path, in what tint over the image's colour. Paths not listed are plain rounded panels.
#include <algorithm>
#include <string_view>

#include "engine/math.h"
#include "render/skin_art.h"
#include "render/supply_art.h"
#include "render/token_art.h"

namespace render {

// "Texture/Skin/skin" + n names soldier skin n's picture.
inline constexpr std::string_view kSkinPicturePrefix = "Texture/Skin/skin";
// "Texture/UI/endless/" + n names equipment kind n's picture, 0 an empty slot's.
inline constexpr std::string_view kEquipPicturePrefix = "Texture/UI/endless/";
inline constexpr std::string_view kEquipKindNames[kSupplyKinds + 1] = {"0", "1", "2", "3", "4", "5",
                                                                       "6", "7", "8", "9", "10"};

struct DrawnPicture {
  std::string_view path;
  TokenShape shape = TokenShape::Panel;
  engine::Color tint{1, 1, 1, 1};
};

inline DrawnPicture DrawnPictureOf(std::string_view picturePath) {
  if (picturePath.size() == kSkinPicturePrefix.size() + 1 && picturePath.substr(0, kSkinPicturePrefix.size()) == kSkinPicturePrefix) {
    const char n = picturePath.back();
    if (n >= '0' && n < '0' + kSkinArts) return {picturePath, SkinShape(n - '0')};
  }
  if (picturePath.substr(0, std::min(picturePath.size(), kEquipPicturePrefix.size())) == kEquipPicturePrefix) {
    const std::string_view kind = picturePath.substr(kEquipPicturePrefix.size());
    for (int n = 0; n <= kSupplyKinds; ++n)
      if (kind == kEquipKindNames[n]) return {picturePath, SupplyShape(n)};
  }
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
      {"Texture/jinb_00", SupplyShape(kSupplyCoins)},
      {"Texture/guanqia_06", SupplyShape(kSupplyStudyPoints)},
      {"Texture/wall", TokenShape::Wall},
  };
  for (const DrawnPicture& e : kDrawn)
    if (e.path == picturePath) return e;
  return {picturePath};
}

// A world sprite without a picture file: its drawn picture, or a plain disc.
inline TokenShape DrawnSpriteShape(std::string_view picturePath) {
  const TokenShape shape = DrawnPictureOf(picturePath).shape;
  return shape == TokenShape::Panel ? TokenShape::Disc : shape;
}

// A flat plate: a wall's bricks, or the plain rounded plate.
inline TokenShape DrawnPlateShape(std::string_view picturePath) {
  return DrawnPictureOf(picturePath).shape == TokenShape::Wall ? TokenShape::Wall : TokenShape::Plate;
}

}  // namespace render
