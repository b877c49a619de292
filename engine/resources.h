#pragma once
// Resources by path: materials ("Material/..."), pictures ("Texture/..."), sounds
// ("Music/..."). Templates ("Prefabs/...") live in the Scene.
#include <map>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {

struct Material {
  Color color;
};

struct Picture {
  std::string file;  // image file relative to the assets folder; empty: drawn in code
  Color tint{1, 1, 1, 1};
};

struct Sound {
  std::string file;  // sound file relative to the assets folder
};

class Resources {
 public:
  void RegisterMaterial(std::string path, Material material);
  void RegisterPicture(std::string path, Picture picture);
  void RegisterSound(std::string path, Sound sound);
  // nullptr for an unknown path.
  const Material* LoadMaterial(std::string_view path) const;
  const Picture* LoadPicture(std::string_view path) const;
  const Sound* LoadSound(std::string_view path) const;

 private:
  std::map<std::string, Material, std::less<>> materials_;
  std::map<std::string, Picture, std::less<>> pictures_;
  std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace engine
