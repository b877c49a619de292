#pragma once
// An orthographic camera: view size (half height in world units), position, rotation.
#include <optional>

#include "engine/component.h"
#include "engine/triggers.h"

namespace engine {

// Screen points are in pixels, origin at the top-left, y downwards; z of a screen
// point is the distance in front of the camera.
class Camera : public Component {
 public:
  float orthographicSize = 5;  // half of the view height in world units
  float nearClip = 0.3f;
  float farClip = 1000;
  Color background{0.95f, 0.94f, 0.9f, 1};

  void Awake() override;  // becomes the scene's main camera when there is none
  void OnDestroy() override;

  float aspect() const;  // screen width / height
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  // The first object on `layer` hit by a ray through the screen point, within maxDistance.
  GameObject* Pick(Vec2 screen, int layer, float maxDistance) const;
};

}  // namespace engine
