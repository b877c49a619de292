#include "engine/triggers.h"

namespace engine {

void Collider::Awake() {}
void Collider::OnDestroy() {}
Vec3 Collider::WorldCenter() const { return center; }
Vec3 Collider::WorldHalfExtents() const { return size * 0.5f; }

size_t Triggers::PairHash::operator()(const std::pair<Collider*, Collider*>& p) const noexcept {
  return std::hash<Collider*>()(p.first) ^ (std::hash<Collider*>()(p.second) << 1);
}

void Triggers::Update() { (void)cell_size_; }

std::optional<RayHit> Triggers::Raycast(const Ray&, float, int) const { return std::nullopt; }

void Triggers::Add(Collider&) {}
void Triggers::Remove(Collider&) {}

}  // namespace engine
