#pragma once
// Trigger volumes and their contacts (enter/exit), with a uniform-grid broadphase.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// An axis-aligned box or a sphere around the object's world position (the box is
// scaled by the object's world scale, the sphere radius by the largest axis).
// Moving volumes (soldiers) are tested against every other volume each frame;
// standing ones (forts, tiles) only against moving ones.
class Collider : public Component {
 public:
  enum class Shape { Box, Sphere };
  Shape shape = Shape::Box;
  Vec3 center{};          // local offset
  Vec3 size{1, 1, 1};     // box edges
  float radius = 0.5f;    // sphere
  bool moving = false;

  void Awake() override;
  void OnDestroy() override;
  // World-space bounds of the volume.
  Vec3 WorldCenter() const;
  Vec3 WorldHalfExtents() const;  // of the box, or of the sphere's bounding box
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

struct RayHit {
  GameObject* object = nullptr;
  float distance = 0;
  Vec3 point{};
};

class Triggers {
 public:
  explicit Triggers(float cellSize = 2.0f) : cell_size_(cellSize) {}
  // Computes contacts of this frame and delivers OnTriggerEnter/OnTriggerExit to every
  // component of both objects. An object created or moved inside a volume gets an enter
  // in the next pass; a removed or deactivated object exits silently. Removing objects
  // inside a callback is safe.
  void Update();
  // The nearest volume hit by the ray whose object is on `layer` (-1: any layer) and active,
  // within maxDistance.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, int layer) const;
  size_t contactCount() const { return contacts_.size(); }

  // Called by Collider.
  void Add(Collider& collider);
  void Remove(Collider& collider);

 private:
  struct PairHash {
    size_t operator()(const std::pair<Collider*, Collider*>& p) const noexcept;
  };
  float cell_size_;
  std::vector<Collider*> colliders_;
  std::unordered_set<std::pair<Collider*, Collider*>, PairHash> contacts_;
  std::unordered_map<int64_t, std::vector<Collider*>> grid_;  // reused between frames
};

}  // namespace engine
