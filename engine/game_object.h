#pragma once
// A node of the scene tree: name, tag, layer, active flag, transform, children, components.
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/block_pool.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class Scene;
class GameObject;

// What turns world points into the local points of one object, worked out once for many.
struct WorldInverse {
  Vec3 position;
  Quat inverse;
  Vec3 inverseScale;
  Vec3 Apply(Vec3 world) const { return Vec3::Scale(inverseScale, inverse.Rotate(world - position)); }
};

// Position, rotation and scale in world space (scale per axis, no shear).
struct WorldTransform {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1, 1, 1};
  Vec3 TransformPoint(Vec3 local) const { return position + rotation.Rotate(Vec3::Scale(scale, local)); }
  // The local point of a world point (a zero scale collapses that axis).
  Vec3 InverseTransformPoint(Vec3 world) const { return Inverse().Apply(world); }
  WorldInverse Inverse() const;
  // The world transform of a child of the object this one belongs to.
  WorldTransform Child(const GameObject& child) const;
};

class alignas(64) GameObject {
 public:
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  // Tags are free texts here ("Our", "Enemy1", "Fort", ...). New objects carry "Untagged".
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  // Layer number; see Scene::LayerNumber for names ("Default" is 0, "UI" is 5).
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }

  bool activeSelf() const { return active_; }
  // Active itself and under active parents. Asked for every component every frame, so
  // the answer is kept until this object or one above it is switched on or off or moved
  // to another parent.
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Transform. Local values are relative to the parent; world values compose
  // parent position, rotation and scale (scale per axis, no shear).
  // The world values are kept once worked out, until this object or one above it moves.
  Vec3 localPosition() const { return local_position_; }
  void SetLocalPosition(Vec3 p) {
    local_position_ = p;
    Moved();
  }
  // The same, with the world values worked out at once (an object that moves every frame
  // and is read every frame): a known world rotation and scale stay as they are.
  void SetLocalPositionAndWorld(Vec3 p) {
    if (!world_known_ || !parent_) return SetLocalPositionAndWorkOutWorld(p);
    // Known here means known above too; only the position follows the parent's values. The
    // world values are forgotten and known again at once, so its moving volumes move along
    // and nothing else of them changes (see LoosenVolume).
    local_position_ = p;
    ++world_changes_;
    if (child_world_known_) ForgetChildrenWorld();
    world_.position = parent_->world_.TransformPoint(p);
  }
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 localScale() const { return local_scale_; }
  void SetLocalScale(Vec3 s) {
    local_scale_ = s;
    Moved();
  }
  Vec3 lossyScale() const;
  Quat localRotation() const { return local_rotation_; }
  void SetLocalRotation(Quat q) {
    local_rotation_ = q;
    Moved();
  }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  Quat rotation() const;
  Vec3 TransformPoint(Vec3 local) const;
  // All three world values from one walk up the tree (for code that needs several).
  WorldTransform worldTransform() const;
  // The world position and scale, and whether the world rotation is made of numbers: the
  // kept values when there are, else worked out from the parent's without the rotation
  // and without keeping them (what a volume around the object's own point needs).
  bool PositionAndScale(Vec3& position, Vec3& scale) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Counts the times this object's kept world values went stale (it or an ancestor moved):
  // whoever keeps something worked out from them knows by it when to work it out again.
  uint32_t worldChanges() const { return world_changes_; }

  // Tree.
  GameObject* parent() const { return parent_; }
  // Moves this object under `parent` (nullptr: under the scene root). With
  // keepWorldPosition the world position stays, otherwise the local one.
  void SetParent(GameObject* parent, bool keepWorldPosition = true);
  // Moves it after its siblings, so it draws over them and takes the pointer first.
  void SetAsLastSibling();
  bool IsChildOf(const GameObject& ancestor) const;  // true for itself too
  size_t childCount() const { return children_.size(); }
  GameObject* GetChild(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // Counts the times the list of children changed (added, taken away, reordered): whoever
  // keeps pointers to the children knows by it when to look at them again.
  uint32_t childrenChanges() const { return children_changes_; }
  // A snapshot of the children: safe to walk while objects are added or removed.
  std::vector<GameObject*> children() const;
  // A direct child by name, or a path of names below this object ("Panel/Button/Text").
  // Objects marked for removal are not found (a rebuilt list finds its new items).
  GameObject* Find(std::string_view path) const;
  // The first object of that name anywhere below this one (depth first, in child order,
  // skipping objects marked for removal).
  GameObject* FindDeep(std::string_view name) const;
  GameObject& CreateChild(std::string name);

  // Components. AddComponent attaches at once and calls Awake; the component gets its
  // first Start/Update in the next frame's update pass. RemoveComponent disables the
  // component at once and removes it at the end of the frame.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    constexpr int sizeClass = BlockPools::ClassOf(sizeof(T), alignof(T));
    void* block = TakeComponentBlock(sizeClass, sizeof(T));
    T* made;
    try {
      made = ::new (block) T(std::forward<Args>(args)...);
    } catch (...) {
      GiveComponentBlock(sizeClass, block);
      throw;
    }
    std::unique_ptr<Component> component(made);
    T& ref = *made;
    ref.block_class_ = sizeClass;
    ref.kind_ = &kComponentKind<T>;
    // Only components with a Start or an Update of their own join the frame's update pass.
    constexpr bool updates = !std::is_same_v<decltype(&T::Update), void (Component::*)(float)>;
    constexpr bool starts = !std::is_same_v<decltype(&T::Start), void (Component::*)()>;
    Attach(std::move(component), updates, starts);
    return ref;
  }
  // A type nothing derives from (declared final) is told by its kind, others by a cast.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->removing()) {
        if constexpr (std::is_final_v<T>) {
          if (c->kind_ == &kComponentKind<T>) return static_cast<T*>(c.get());
        } else if (auto* t = dynamic_cast<T*>(c.get())) {
          return t;
        }
      }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {  // this object first, then depth first
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  bool RemoveComponent() {
    for (auto& c : components_)
      if (!c->removing() && dynamic_cast<T*>(c.get())) {
        Detach(*c);
        return true;
      }
    return false;
  }
  void RemoveComponent(Component& component) { Detach(component); }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Handle<GameObject> handle() { return Handle<GameObject>(this, alive_); }
  const Liveness& liveness() const { return alive_; }
  // Marked for removal (Scene::Destroy) but still present until the frame ends.
  bool destroying() const { return destroying_; }
  Scene& scene() const { return *scene_; }
  uint64_t id() const { return id_; }

  // The contact pass takes the moving volumes of an object from its kept world position
  // while nothing but that position changed since the pass worked them out (see Triggers):
  // anything else that could change them (activity, removal, world rotation or scale, a
  // collider's shape or switch) says so here.
  void LoosenVolume() { volumes_followed_ = false; }

 private:
  friend class Scene;
  GameObject(Scene& scene, std::string name, uint64_t id);
  // Objects live in their scene's pool of object blocks (see BlockPool).
  static void* operator new(size_t size, Scene& scene);
  static void operator delete(void* block, Scene& scene);  // a constructor that failed
 public:
  static void operator delete(GameObject* object, std::destroying_delete_t);

 private:
  // Memory for a component of `size` bytes: the scene's block of its size class, or plain
  // memory for class 0 (see AddComponent); given back the same way.
  void* TakeComponentBlock(int sizeClass, size_t size);
  void GiveComponentBlock(int sizeClass, void* block);
  friend class Component;
  void Attach(std::unique_ptr<Component> component, bool updates, bool starts);
  void Detach(Component& component);
  void Moved() {
    if (world_known_) ForgetWorld();
  }
  // This object's kept world values and those of every object below it are stale.
  void ForgetWorld();
  void ForgetChildrenWorld();
  void SetLocalPositionAndWorkOutWorld(Vec3 p);
  // Likewise its kept activeInHierarchy answer.
  void ForgetActivity();
  friend WorldTransform WorldOf(const GameObject& object);
  friend class Triggers;

  // What the frame's passes read of every object (activity, parent, world transform) comes
  // first and together, in the object's first cache line; local values, names and
  // bookkeeping follow.
  GameObject* parent_ = nullptr;
  bool active_ = true;
  bool destroying_ = false;
  // The kept activeInHierarchy answer, valid while active_known_ (an object's is known
  // only while its parent's is).
  mutable bool active_in_hierarchy_ = true;
  mutable bool active_known_ = false;
  // The world values worked out last, valid while world_known_ (an object's are known
  // only while its parent's are).
  mutable bool world_known_ = false;
  mutable bool child_world_known_ = false;  // some child's world was worked out since the last forget
  mutable bool volumes_followed_ = false;   // see LoosenVolume
  mutable WorldTransform world_;
  uint32_t world_changes_ = 0;
  uint32_t children_changes_ = 0;
  Vec3 local_position_{};
  Quat local_rotation_{};
  Vec3 local_scale_{1, 1, 1};
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  uint64_t id_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Liveness alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
