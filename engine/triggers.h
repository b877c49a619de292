#pragma once
// Trigger volumes and their contacts (enter/exit), with a uniform-grid broadphase.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"

namespace engine {

// An axis-aligned box or a sphere around the object's world position (the box is
// scaled by the object's world scale, the sphere radius by the largest axis; neither
// turns with the object). Volumes are closed: touching counts as overlapping.
// Moving volumes (soldiers) are tested against standing ones (forts, tiles) only:
// two moving volumes never touch each other, nor do two standing ones, so soldiers
// crossing each other cost nothing.
class Collider : public Component {
 public:
  enum class Shape { Box, Sphere };
  // A standing volume that removes what touches it: its enters of a pass are delivered
  // before every other enter of that pass, so what it removes touches nothing else then.
  bool strikesFirst = false;

  Shape shape() const { return shape_; }
  Vec3 center() const { return center_; }  // local offset
  Vec3 size() const { return size_; }      // box edges
  float radius() const { return radius_; }  // sphere
  bool moving() const { return moving_; }
  // A change of shape is taken into account by the next contact pass.
  void set_shape(Shape shape) { Reshape(shape_, shape); }
  void set_center(Vec3 center) { Reshape(center_, center); }
  void set_size(Vec3 size) { Reshape(size_, size); }
  void set_radius(float radius) { Reshape(radius_, radius); }
  void set_moving(bool moving) { Reshape(moving_, moving); }

  void Awake() override;  // joins the scene's triggers
  void OnDestroy() override;
  // World-space bounds of the volume.
  Vec3 WorldCenter() const;
  Vec3 WorldHalfExtents() const;  // of the box, or of the sphere's bounding box

 private:
  template <class T>
  void Reshape(T& field, T value) {
    field = value;
    gameObject().LoosenVolume();
  }
  Shape shape_ = Shape::Box;
  Vec3 center_{};
  Vec3 size_{1, 1, 1};
  float radius_ = 0.5f;
  bool moving_ = false;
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
  // Computes contacts of this frame and delivers OnTriggerEnter/OnTriggerExit to every
  // component of both objects (disabled ones too; the moving object's first), exits
  // before enters, each in the creation order of the colliders. An object created or
  // moved inside a volume gets an enter in the next pass; a removed or deactivated
  // object (or disabled collider) leaves its contacts silently, on both sides.
  // Removing objects inside a callback is safe: components being removed hear nothing
  // more, and a pair whose side went away before its turn is not delivered.
  void Update();
  // The nearest volume hit by the ray whose object is on `layer` (-1: any layer) and active,
  // within maxDistance; a ray starting inside a volume hits it at distance 0. Equal
  // distances go to the collider created first.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, int layer) const;
  size_t contactCount() const { return contacts_.size(); }
  // Contacts that began in the last pass (their enters were due then).
  size_t beginCount() const { return enters_.size(); }

  // Called by Collider.
  void Add(Collider& collider);
  void Remove(Collider& collider);

 private:
  // A standing collider's world volume, kept with the grid from pass to pass while the
  // standing volumes stay as they were.
  struct Volume {
    Collider* collider;
    const GameObject* object;
    uint64_t order;  // creation index
    bool sphere;
    Vec3 center, half;  // half: box half extents, or the sphere's bounding box
    float radius;
    int cellX0, cellZ0, cellX1, cellZ1;  // grid cells covered
    // What it was worked out from: it is kept while its object stays where it was
    // (most forts and tiles stand still all battle long) and the collider keeps its shape.
    uint32_t placedAt;  // the object's worldChanges() then
    Vec3 localCenter, size;
    float localRadius;
  };
  // A moving collider's world volume for this pass, packed into 32 bytes on a 32-byte
  // boundary: one pass reads them in a row, two to a cache line and none across two.
  struct alignas(32) Moving {
    Vec3 center, half;
    float radius;
    uint32_t entry : 31;  // index in colliders_
    uint32_t sphere : 1;
  };
  struct Contact {
    Collider* moving;
    Collider* standing;
    uint64_t movingOrder, standingOrder;
    bool dropped;  // its enter could not be delivered: forget it after the pass
  };
  struct Entry {
    uint64_t order;
    Collider* collider;  // nullptr once removed, until the next pass compacts
    const GameObject* object;  // the collider's, kept here so filters need not reach it
    // A moving volume around its object's own point as the last pass that looked at the
    // collider found it: while its object says it is followed (only its position changed
    // since), a pass takes the centre from the object and the rest from here.
    bool followable;
    bool sphere;
    Vec3 half;
    float radius;
  };

  void GatherVolumes();
  // Keeps the moving volume of `e` for the next passes when its object can keep it up.
  void StartFollowing(Entry& e, const Collider& c, const Moving& volume);
  // Keeps the standing volume of `e` as the `count`th of this pass (and counts it), worked
  // out again only when its object moved, its shape changed or the list before it did;
  // one that lies nowhere (not a number) is left out.
  void KeepStanding(size_t& count, const Entry& e, Collider& c);
  // Whether a registered collider takes part now (enabled, its object active and not
  // going away), and its object's world transform when it does.
  bool Considered(const Collider& c, const GameObject& object, WorldTransform& world) const;
  // The object's world transform; false when it is not active in the hierarchy.
  bool Place(const GameObject& object, WorldTransform& world) const;
  void BuildGrid();
  void FindContacts();
  void DiffContacts();
  void DeliverEvents();
  bool WasRemoved(uint64_t order) const;

  std::vector<Entry> colliders_;  // sorted by creation index
  bool has_holes_ = false;
  bool delivering_ = false;
  std::vector<uint64_t> removed_;  // left since the last pass while contacts were held
  std::vector<Contact> contacts_;  // sorted by (moving, standing) creation index

  // The standing volumes in creation order and their grid; both are built again only
  // when something standing moved, changed its shape, came, went or was switched.
  std::vector<Volume> standing_;
  bool standing_changed_ = true;
  // A standing volume's copy in each cell it covers, with what a moving volume tests it by,
  // so that a cell's volumes are read in a row.
  struct CellVolume {
    Vec3 center, half;
    float radius;
    uint32_t index;  // in standing_
    int cellX0, cellZ0;  // its first cell
    bool sphere;
  };
  std::vector<uint32_t> cell_start_;
  std::vector<CellVolume> cell_volumes_;
  float grid_x_ = 0, grid_z_ = 0, grid_cell_ = 1;
  int grid_nx_ = 0, grid_nz_ = 0;

  // Working buffers, kept between passes so a steady frame allocates nothing.
  std::vector<Moving> moving_;
  std::vector<const GameObject*> to_follow_;  // objects whose moving volumes this pass worked out
  std::vector<Contact> next_contacts_;
  std::vector<Contact> exits_;
  std::vector<uint32_t> enters_;  // indices into contacts_
};

}  // namespace engine
