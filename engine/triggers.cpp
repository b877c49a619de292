#include "engine/triggers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/game_object.h"
#include "engine/prefetch.h"
#include "engine/scene.h"

namespace engine {

namespace {

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxAxis(Vec3 v) { return std::max(v.x, std::max(v.y, v.z)); }

// Takes part in contacts and ray picks: enabled, its object active and not going away.
bool Live(const Collider& c) { return c.isActiveAndEnabled() && !c.gameObject().destroying(); }

struct WorldShape {
  Vec3 center, half;
  float radius;
};

// The volume of `c` around a world centre, at a world scale.
WorldShape ShapeAround(const Collider& c, Vec3 center, Vec3 scale) {
  if (c.shape() == Collider::Shape::Box) return {center, Abs(Vec3::Scale(c.size() * 0.5f, scale)), 0};
  float r = std::fabs(c.radius()) * MaxAxis(Abs(scale));
  return {center, {r, r, r}, r};
}

WorldShape ShapeOf(const Collider& c, const WorldTransform& world) {
  // A volume around its object's own point (most are) lies at the object's position: a
  // turned and scaled zero is a zero, as long as the turn and the scale are numbers.
  const bool onPoint = c.center() == Vec3{} && Finite(world.scale) && Finite(world.rotation);
  return ShapeAround(c, onPoint ? world.position : world.TransformPoint(c.center()), world.scale);
}

WorldShape ShapeOf(const Collider& c) { return ShapeOf(c, c.gameObject().worldTransform()); }

// Made of numbers, all nine: x - x is 0 for a number and NaN for an infinity or a NaN, so one
// comparison of their sum tells.
bool AllFinite(Vec3 a, Vec3 b, Vec3 c) {
  return (a.x - a.x) + (a.y - a.y) + (a.z - a.z) + (b.x - b.x) + (b.y - b.y) + (b.z - b.z) + (c.x - c.x) +
             (c.y - c.y) + (c.z - c.z) ==
         0;
}

// The same as ShapeOf for a volume on a moving object, whose world rotation it seldom needs:
// around the object's own point the volume lies at the object's position. False when it
// lies nowhere (not a number), as ShapeOf's would with a rotation or a scale that is not.
bool MovingShapeOf(const Collider& c, const GameObject& object, WorldShape& s) {
  if (c.center() != Vec3{}) {
    s = ShapeOf(c, object.worldTransform());
    return AllFinite(s.center, s.half, {});
  }
  Vec3 position, scale;
  if (!object.PositionAndScale(position, scale)) return false;
  s = ShapeAround(c, position, scale);
  return AllFinite(position, scale, s.half);
}

float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

// Distance along the ray to where it enters an axis-aligned box (0 when it starts
// inside), or nothing when it misses within maxDistance.
std::optional<float> HitBox(const Ray& ray, Vec3 center, Vec3 half, float maxDistance) {
  float lo = 0, hi = maxDistance;
  const float o[3] = {ray.origin.x - center.x, ray.origin.y - center.y, ray.origin.z - center.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float h[3] = {half.x, half.y, half.z};
  for (int axis = 0; axis < 3; ++axis) {
    if (std::fabs(d[axis]) < 1e-12f) {
      if (o[axis] < -h[axis] || o[axis] > h[axis]) return std::nullopt;
      continue;
    }
    float t1 = (-h[axis] - o[axis]) / d[axis];
    float t2 = (h[axis] - o[axis]) / d[axis];
    lo = std::max(lo, std::min(t1, t2));
    hi = std::min(hi, std::max(t1, t2));
    if (lo > hi) return std::nullopt;
  }
  return lo;
}

std::optional<float> HitSphere(const Ray& ray, Vec3 center, float radius, float maxDistance) {
  Vec3 oc = ray.origin - center;
  float c = Vec3::Dot(oc, oc) - radius * radius;
  if (c <= 0) return 0.0f;
  float b = Vec3::Dot(oc, ray.direction);
  float disc = b * b - c;
  if (b > 0 || disc < 0) return std::nullopt;
  float t = -b - std::sqrt(disc);
  if (t > maxDistance) return std::nullopt;
  return t;
}

bool BoxTouchesBall(Vec3 boxCenter, Vec3 half, Vec3 ballCenter, float radius) {
  Vec3 lo = boxCenter - half, hi = boxCenter + half;
  Vec3 nearest{Clamp(ballCenter.x, lo.x, hi.x), Clamp(ballCenter.y, lo.y, hi.y), Clamp(ballCenter.z, lo.z, hi.z)};
  Vec3 gap = ballCenter - nearest;
  return Vec3::Dot(gap, gap) <= radius * radius;
}

// Closed volumes: touching counts. (A template only because the volume types are private.)
template <class A, class B>
bool Overlap(const A& a, const B& b) {
  Vec3 d = a.center - b.center;
  if (a.sphere && b.sphere) {
    float r = a.radius + b.radius;
    return Vec3::Dot(d, d) <= r * r;
  }
  if (!a.sphere && !b.sphere)
    return std::fabs(d.x) <= a.half.x + b.half.x && std::fabs(d.y) <= a.half.y + b.half.y &&
           std::fabs(d.z) <= a.half.z + b.half.z;
  return a.sphere ? BoxTouchesBall(b.center, b.half, a.center, a.radius) : BoxTouchesBall(a.center, a.half, b.center, b.radius);
}

// The grid cell of a coordinate, clamped to the grid (clamped before the conversion,
// which is then a plain truncation of a non-negative number).
int CellIndex(float v, float origin, float inverseCell, int count) {
  return int(std::clamp((v - origin) * inverseCell, 0.0f, float(count - 1)));
}

// Each component of `target` that is not being removed hears the contact; stops as soon
// as either object has been removed at once by a callback.
void Tell(GameObject& target, GameObject& other, bool enter) {
  Liveness target_alive = target.liveness();
  Liveness other_alive = other.liveness();
  const auto& components = target.components();
  for (size_t i = 0, n = components.size(); i < n && i < components.size(); ++i) {
    if (!*target_alive || !*other_alive) return;
    Component& c = *components[i];
    if (c.removing()) continue;
    if (enter)
      c.OnTriggerEnter(other);
    else
      c.OnTriggerExit(other);
  }
}

}  // namespace

void Collider::Awake() { scene().triggers().Add(*this); }

void Collider::OnDestroy() { scene().triggers().Remove(*this); }

Vec3 Collider::WorldCenter() const { return gameObject().TransformPoint(center_); }

Vec3 Collider::WorldHalfExtents() const { return ShapeOf(*this).half; }

void Triggers::Add(Collider& collider) {
  Entry entry{collider.creationIndex(), &collider, &collider.gameObject(), false, false, {}, 0};
  if (colliders_.empty() || colliders_.back().order < entry.order) {
    colliders_.push_back(entry);
    return;
  }
  auto at = std::lower_bound(colliders_.begin(), colliders_.end(), entry.order,
                             [](const Entry& e, uint64_t order) { return e.order < order; });
  if (at != colliders_.end() && at->order == entry.order) return;  // already known
  colliders_.insert(at, entry);
}

void Triggers::Remove(Collider& collider) {
  uint64_t order = collider.creationIndex();
  auto at = std::lower_bound(colliders_.begin(), colliders_.end(), order,
                             [](const Entry& e, uint64_t o) { return e.order < o; });
  if (at == colliders_.end() || at->order != order || at->collider != &collider) return;
  at->collider = nullptr;
  has_holes_ = true;
  // Contacts keep raw pointers; the next pass must not touch this one's, whose memory
  // may be gone by then.
  if (!contacts_.empty()) removed_.push_back(order);
}

std::optional<RayHit> Triggers::Raycast(const Ray& ray, float maxDistance, int layer) const {
  Ray unit{ray.origin, ray.direction.Normalized()};
  if (!(maxDistance >= 0) || unit.direction == Vec3{} || !Finite(unit.origin)) return std::nullopt;
  std::optional<RayHit> best;
  // In creation order with a strict comparison, so equal distances keep the earliest.
  // The layer is looked at first: picks usually leave most volumes (soldiers) out.
  for (const Entry& e : colliders_) {
    if (!e.collider || (layer != -1 && e.object->layer() != layer)) continue;
    const Collider& c = *e.collider;
    WorldTransform world;
    if (!Considered(c, *e.object, world)) continue;
    WorldShape s = ShapeOf(c, world);
    float limit = best ? best->distance : maxDistance;
    std::optional<float> t = c.shape() == Collider::Shape::Box ? HitBox(unit, s.center, s.half, limit)
                                                             : HitSphere(unit, s.center, s.radius, limit);
    if (!t || (best && *t >= best->distance)) continue;
    best = RayHit{&c.gameObject(), *t, unit.origin + unit.direction * *t};
  }
  return best;
}

bool Triggers::WasRemoved(uint64_t order) const {
  return std::binary_search(removed_.begin(), removed_.end(), order);
}

void Triggers::Update() {
  if (delivering_) return;  // a callback asking for another pass: this one is still going
  if (has_holes_) {
    std::erase_if(colliders_, [](const Entry& e) { return e.collider == nullptr; });
    has_holes_ = false;
  }
  GatherVolumes();
  BuildGrid();
  FindContacts();
  DiffContacts();
  DeliverEvents();
}

// Registered means not yet destroyed, so the collider's liveness needs no look.
bool Triggers::Considered(const Collider& c, const GameObject& object, WorldTransform& world) const {
  return c.enabled() && !c.removing() && !object.destroying() && Place(object, world);
}

// Objects keep their world transforms and activity until they or an ancestor change.
bool Triggers::Place(const GameObject& object, WorldTransform& world) const {
  world = object.worldTransform();
  return object.activeInHierarchy();
}

void Triggers::KeepStanding(size_t& count, const Entry& e, Collider& c) {
  const bool sphere = c.shape() == Collider::Shape::Sphere;
  const uint32_t changes = e.object->worldChanges();
  if (count < standing_.size()) {
    const Volume& v = standing_[count];
    if (v.order == e.order && v.placedAt == changes && v.localCenter == c.center() && v.size == c.size() &&
        v.localRadius == c.radius() && v.sphere == sphere) {
      ++count;
      return;
    }
  }
  const WorldShape s = ShapeOf(c, e.object->worldTransform());
  if (!Finite(s.center) || !Finite(s.half)) return;  // lies nowhere: touches nothing
  standing_changed_ = true;
  const Volume v{&c, e.object, e.order, sphere, s.center, s.half, s.radius, 0, 0, 0, 0, changes, c.center(), c.size(), c.radius()};
  if (count < standing_.size())
    standing_[count] = v;
  else
    standing_.push_back(v);
  ++count;
}

void Triggers::GatherVolumes() {
  // Written in place over room for every collider, trimmed at the end (as next_contacts_).
  moving_.resize(colliders_.size());
  size_t moving = 0, standing = 0;
  for (size_t i = 0, n = colliders_.size(); i < n; ++i) {
    // As in the update pass: start the loads of the colliders a few steps ahead (of a
    // followed volume only its object's first line is read).
    if (i + kPrefetchAhead < n) {
      const Entry& ahead = colliders_[i + kPrefetchAhead];
      PrefetchLines(ahead.object, ahead.followable ? 1 : 2);
      if (!ahead.followable) PrefetchLines(ahead.collider, 2);
    }
    Entry& e = colliders_[i];
    if (e.followable && e.object->volumes_followed_) {
      const Vec3 center = e.object->world_.position;
      if (AllFinite(center, {}, {})) moving_[moving++] = {center, e.half, e.radius, uint32_t(i), e.sphere};
      continue;
    }
    e.followable = false;
    Collider& c = *e.collider;
    if (!c.enabled() || c.removing() || e.object->destroying() || !e.object->activeInHierarchy()) continue;
    if (!c.moving()) {
      KeepStanding(standing, e, c);
      continue;
    }
    WorldShape s;
    if (!MovingShapeOf(c, *e.object, s)) continue;  // lost in space: touches nothing
    moving_[moving] = {s.center, s.half, s.radius, uint32_t(i), c.shape() == Collider::Shape::Sphere};
    StartFollowing(e, c, moving_[moving++]);
  }
  moving_.resize(moving);
  if (standing != standing_.size()) {
    standing_.resize(standing);
    standing_changed_ = true;
  }
  // Only now: an object of two volumes is followed once both were looked at.
  for (const GameObject* object : to_follow_) object->volumes_followed_ = true;
  to_follow_.clear();
}

// Only a volume around its object's own point, and only once the object's world values are
// kept (a change of them is what tells the volume it moved).
void Triggers::StartFollowing(Entry& e, const Collider& c, const Moving& volume) {
  if (c.center() != Vec3{} || !e.object->world_known_) return;
  e.followable = true;
  e.sphere = volume.sphere;
  e.half = volume.half;
  e.radius = volume.radius;
  if (to_follow_.empty() || to_follow_.back() != e.object) to_follow_.push_back(e.object);
}

namespace {

// Grid cells as large as the standing volumes usually are (the median's extent in the
// board's plane, rounded up to a power of two), so that most of them fill one cell and a
// moving volume meets only those of the cells it covers.
template <class V>
double TypicalCell(const std::vector<V>& standing) {
  std::vector<float> extents;
  extents.reserve(standing.size());
  for (const V& v : standing) extents.push_back(2 * std::max(v.half.x, v.half.z));
  auto middle = extents.begin() + extents.size() / 2;
  std::nth_element(extents.begin(), middle, extents.end());
  double cell = 1;
  while (cell < *middle && cell < 1e30) cell *= 2;
  while (cell / 2 >= *middle && cell > 1.0 / 64) cell /= 2;
  return cell;
}

}  // namespace

// The grid spans x and z, the plane the board lies in; heights are compared exactly.
// Standing volumes are binned when they change (counting sort into one flat array).
void Triggers::BuildGrid() {
  if (!standing_changed_) return;
  standing_changed_ = false;
  grid_nx_ = grid_nz_ = 0;
  if (standing_.empty()) return;
  float min_x = std::numeric_limits<float>::max(), min_z = min_x;
  float max_x = std::numeric_limits<float>::lowest(), max_z = max_x;
  float centre_x = min_x, centre_z = min_z;
  for (const Volume& v : standing_) {
    min_x = std::min(min_x, v.center.x - v.half.x);
    min_z = std::min(min_z, v.center.z - v.half.z);
    max_x = std::max(max_x, v.center.x + v.half.x);
    max_z = std::max(max_z, v.center.z + v.half.z);
    centre_x = std::min(centre_x, v.center.x);
    centre_z = std::min(centre_z, v.center.z);
  }
  // Far-flung volumes would make a huge sparse grid: grow the cells instead.
  double cell = TypicalCell(standing_);
  double cells_allowed = std::max<double>(1024, 4.0 * standing_.size());
  double x0, z0, nx, nz;
  for (;;) {
    // Cells centred on the first row and column of volumes, so that a board of evenly
    // spaced forts puts each inside one cell.
    x0 = std::min<double>(min_x, centre_x - cell / 2);
    z0 = std::min<double>(min_z, centre_z - cell / 2);
    nx = std::floor((double(max_x) - x0) / cell) + 1;
    nz = std::floor((double(max_z) - z0) / cell) + 1;
    if (nx * nz <= cells_allowed) break;
    cell *= 2;
  }
  grid_x_ = float(x0);
  grid_z_ = float(z0);
  grid_cell_ = float(cell);
  grid_nx_ = int(nx);
  grid_nz_ = int(nz);

  float inverse_cell = 1 / grid_cell_;
  auto cell_of = [&](float v, float origin, int count) { return CellIndex(v, origin, inverse_cell, count); };
  cell_start_.assign(size_t(grid_nx_) * grid_nz_ + 1, 0);
  for (Volume& v : standing_) {
    v.cellX0 = cell_of(v.center.x - v.half.x, grid_x_, grid_nx_);
    v.cellX1 = cell_of(v.center.x + v.half.x, grid_x_, grid_nx_);
    v.cellZ0 = cell_of(v.center.z - v.half.z, grid_z_, grid_nz_);
    v.cellZ1 = cell_of(v.center.z + v.half.z, grid_z_, grid_nz_);
    for (int z = v.cellZ0; z <= v.cellZ1; ++z)
      for (int x = v.cellX0; x <= v.cellX1; ++x) ++cell_start_[size_t(z) * grid_nx_ + x + 1];
  }
  for (size_t i = 1; i < cell_start_.size(); ++i) cell_start_[i] += cell_start_[i - 1];
  cell_volumes_.resize(cell_start_.back());
  // Fill from the back of each cell so that every cell lists its volumes in order.
  for (size_t i = standing_.size(); i-- > 0;) {
    const Volume& v = standing_[i];
    for (int z = v.cellZ0; z <= v.cellZ1; ++z)
      for (int x = v.cellX0; x <= v.cellX1; ++x)
        cell_volumes_[--cell_start_[size_t(z) * grid_nx_ + x + 1]] = {v.center, v.half, v.radius, uint32_t(i), v.cellX0, v.cellZ0, v.sphere};
  }
  // cell_start_[k + 1] now holds where cell k begins; shift back to the usual layout.
  for (size_t k = 0; k + 1 < cell_start_.size(); ++k) cell_start_[k] = cell_start_[k + 1];
  cell_start_.back() = uint32_t(cell_volumes_.size());
}

// Whether a moving volume touches a standing one: two spheres (most pairs) are looked at
// here, in the loop; a box on either side goes to Overlap.
template <class A, class B>
bool Touches(const A& a, const B& b) {
  if (a.sphere && b.sphere) {
    const float dx = a.center.x - b.center.x, dy = a.center.y - b.center.y, dz = a.center.z - b.center.z;
    const float r = a.radius + b.radius;
    return dx * dx + dy * dy + dz * dz <= r * r;
  }
  return Overlap(a, b);
}

void Triggers::FindContacts() {
  // next_contacts_ is written in place, over all the room it has, and trimmed to `found` at
  // the end: the steady pass neither allocates nor asks for room at each contact.
  next_contacts_.resize(next_contacts_.capacity());
  size_t found = 0;
  auto keep = [&](const Moving& mv, const Volume& sv) {
    if (found == next_contacts_.size()) next_contacts_.resize(2 * found + 64);
    const Entry& me = colliders_[mv.entry];
    next_contacts_[found++] = {me.collider, sv.collider, me.order, sv.order, false};
  };
  if (grid_nx_ == 0) {
    next_contacts_.clear();
    return;
  }
  float grid_x1 = grid_x_ + grid_cell_ * grid_nx_, grid_z1 = grid_z_ + grid_cell_ * grid_nz_;
  float inverse_cell = 1 / grid_cell_;
  auto cell_of = [&](float v, float origin, int count) { return CellIndex(v, origin, inverse_cell, count); };
  for (const Moving& mv : moving_) {
    float x0 = mv.center.x - mv.half.x, x1 = mv.center.x + mv.half.x;
    float z0 = mv.center.z - mv.half.z, z1 = mv.center.z + mv.half.z;
    if (x1 < grid_x_ || z1 < grid_z_ || x0 > grid_x1 || z0 > grid_z1) continue;
    int cx0 = cell_of(x0, grid_x_, grid_nx_), cx1 = cell_of(x1, grid_x_, grid_nx_);
    int cz0 = cell_of(z0, grid_z_, grid_nz_), cz1 = cell_of(z1, grid_z_, grid_nz_);
    if (cx0 == cx1 && cz0 == cz1) {
      // Within one cell (most moving volumes are): each standing volume is met once, in order.
      size_t k = size_t(cz0) * grid_nx_ + cx0;
      for (uint32_t at = cell_start_[k]; at < cell_start_[k + 1]; ++at) {
        const CellVolume& cv = cell_volumes_[at];
        if (!Touches(mv, cv)) continue;
        const Volume& sv = standing_[cv.index];
        if (sv.object != colliders_[mv.entry].object) keep(mv, sv);
      }
      continue;
    }
    const size_t first = found;
    for (int z = cz0; z <= cz1; ++z)
      for (int x = cx0; x <= cx1; ++x) {
        size_t k = size_t(z) * grid_nx_ + x;
        for (uint32_t at = cell_start_[k]; at < cell_start_[k + 1]; ++at) {
          const CellVolume& cv = cell_volumes_[at];
          // A standing volume shares a block of cells with the moving one and is met in
          // the first of them only.
          if (x != std::max(cx0, cv.cellX0) || z != std::max(cz0, cv.cellZ0) || !Touches(mv, cv)) continue;
          const Volume& sv = standing_[cv.index];
          if (sv.object == colliders_[mv.entry].object) continue;
          keep(mv, sv);
          // In the standing volumes' creation order: the few met so far are shifted along.
          for (size_t i = found - 1; i > first && next_contacts_[i - 1].standingOrder > sv.order; --i)
            std::swap(next_contacts_[i - 1], next_contacts_[i]);
        }
      }
  }
  next_contacts_.resize(found);
}

void Triggers::DiffContacts() {
  std::sort(removed_.begin(), removed_.end());
  exits_.clear();
  enters_.clear();
  auto key_less = [](const Contact& a, const Contact& b) {
    return a.movingOrder != b.movingOrder ? a.movingOrder < b.movingOrder : a.standingOrder < b.standingOrder;
  };
  size_t i = 0, j = 0;
  while (i < contacts_.size() || j < next_contacts_.size()) {
    bool old_only = j == next_contacts_.size() || (i < contacts_.size() && key_less(contacts_[i], next_contacts_[j]));
    bool new_only = !old_only && (i == contacts_.size() || key_less(next_contacts_[j], contacts_[i]));
    if (old_only) {
      const Contact& c = contacts_[i++];
      // Still there on both sides and simply apart now; otherwise it goes silently.
      if (!WasRemoved(c.movingOrder) && !WasRemoved(c.standingOrder) && Live(*c.moving) && Live(*c.standing))
        exits_.push_back(c);
    } else if (new_only) {
      enters_.push_back(uint32_t(j++));
    } else {
      ++i;
      ++j;
    }
  }
  contacts_.swap(next_contacts_);
  removed_.clear();
}

void Triggers::DeliverEvents() {
  if (exits_.empty() && enters_.empty()) return;
  delivering_ = true;
  // Both colliders are checked again before each pair: an earlier callback may have
  // removed or switched off either side (their memory lasts until the frame's removals).
  auto both_live = [](const Contact& c) { return Live(*c.moving) && Live(*c.standing); };
  auto deliver = [](const Contact& c, bool enter) {
    GameObject& moving = c.moving->gameObject();
    GameObject& standing = c.standing->gameObject();
    Tell(moving, standing, enter);
    Tell(standing, moving, enter);
  };
  for (const Contact& c : exits_)
    if (both_live(c)) deliver(c, false);
  bool dropped_any = false;
  for (bool strikers : {true, false})
    for (uint32_t index : enters_) {
      Contact& c = contacts_[index];
      if (c.standing->strikesFirst != strikers) continue;
      if (!both_live(c)) {
        c.dropped = dropped_any = true;
        continue;
      }
      deliver(c, true);
    }
  if (dropped_any) std::erase_if(contacts_, [](const Contact& c) { return c.dropped; });
  delivering_ = false;
}

}  // namespace engine
