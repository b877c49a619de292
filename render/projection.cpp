/*
 * Samples the camera at the origin and three unit points, so that later projections need only sums
 * and products.
 */
#include "render/projection.h"

#include <cmath>
#include <functional>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace render {

Projection::Projection(const engine::Camera& camera) {
  auto project = [&camera](engine::Vec3 p) {
    engine::Vec3 s = camera.WorldToScreenPoint(p);
    return ScreenPoint{s.x, s.y, s.z};
  };
  origin_ = project({0, 0, 0});
  const engine::Vec3 units[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int i = 0; i < 3; ++i) {
    ScreenPoint p = project(units[i]);
    // An origin at x 400 and a unit point at 450 leave a step of 50.
    axis_[i] = {p.x - origin_.x, p.y - origin_.y, p.depth - origin_.depth};
    length_[i] = std::sqrt(axis_[i].x * axis_[i].x + axis_[i].y * axis_[i].y);
  }
  // The floor prevents division by zero; height 600 and size 5 give 60 pixels per unit.
  float size = camera.orthographicSize > 1e-6f ? camera.orthographicSize : 1e-6f;
  pixels_per_unit_ = float(camera.scene().screen().height) / (2 * size);
}

size_t Projection::Signature() const {
  size_t h = 0;
  // Multiplying before each mix makes the order of values count.
  auto mix = [&h](float v) { h = h * 1000003u ^ std::hash<float>()(v); };
  for (const ScreenPoint& p : {origin_, axis_[0], axis_[1], axis_[2]}) {
    mix(p.x);
    mix(p.y);
  }
  return h;
}

}  // namespace render
