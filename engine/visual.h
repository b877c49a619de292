#pragma once
// What the front end draws for a world object: a shape with a colour, and world labels.
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A flat or solid shape centred on the object, sized in world units (scaled by the
// object's world scale). `mark` is a pattern drawn over the colour, so shapes can be
// told apart without seeing colours.
class Visual final : public Component {
 public:
  enum class Kind { Box, Disc, Badge, Plate, Sprite, Shadow };
  Kind kind = Kind::Box;
  Vec3 size{1, 1, 1};
  Color color{1, 1, 1, 1};
  std::string picture;  // "Texture/..." for Sprite; a Disc with one lies flat showing it
  int mark = 0;         // 0 none; patterns 1..4
  int order = 0;        // draw order among objects at the same depth
  bool visible = true;
};

// Text standing in the world above an object (counts, names).
class Label final : public Component {
 public:
  std::string text;
  float size = 0.4f;  // letter height in world units
  Color color{0.1f, 0.1f, 0.1f, 1};
  bool visible = true;
  // A label of lesser weight: drawn only where it covers no other label.
  bool yields = false;
};

}  // namespace engine
