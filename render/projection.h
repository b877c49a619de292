#pragma once
// The main camera's world-to-screen mapping taken once per frame. An orthographic camera
// maps world points affinely, so four projections through the camera give the whole map.
#include "engine/camera.h"
#include "engine/math.h"

namespace render {

struct ScreenPoint {
  float x = 0, y = 0, depth = 0;
};

class Projection {
 public:
  explicit Projection(const engine::Camera& camera);
  ScreenPoint Project(engine::Vec3 world) const {
    return {origin_.x + axis_[0].x * world.x + axis_[1].x * world.y + axis_[2].x * world.z,
            origin_.y + axis_[0].y * world.x + axis_[1].y * world.y + axis_[2].y * world.z,
            origin_.depth + axis_[0].depth * world.x + axis_[1].depth * world.y + axis_[2].depth * world.z};
  }
  // Screen length of one world unit along x, y (up) and z.
  float LengthX() const { return length_[0]; }
  float LengthY() const { return length_[1]; }
  float LengthZ() const { return length_[2]; }
  // Pixels per world unit for things that face the camera (badges, labels).
  float PixelsPerUnit() const { return pixels_per_unit_; }
  // A cheap summary that changes whenever the mapping does.
  size_t Signature() const;

 private:
  ScreenPoint origin_;
  ScreenPoint axis_[3];
  float length_[3] = {};
  float pixels_per_unit_ = 1;
};

}  // namespace render
