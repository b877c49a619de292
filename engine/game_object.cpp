/*
 * Keeps each object's world transform and its activity in the hierarchy, and edits the tree of
 * children and the list of components. Both values are worked out when asked for and kept until a
 * change at the object or above it forgets them. Parents own their children through unique_ptr, so
 * moving an object hands that pointer over. Memory has to go back where it was taken from: the
 * scene's pools, or plain memory for components of size class 0.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/scene.h"

namespace engine {

// Composed down from the root, reusing what is kept on the way.
WorldTransform WorldOf(const GameObject& object) {
  if (object.world_known_) return object.world_;
  const GameObject* parent = object.parent();
  if (parent) {
    object.world_ = WorldOf(*parent).Child(object);
    // Without this mark, ForgetWorld on the parent would skip its children and leave this one with
    // a stale transform.
    parent->child_world_known_ = true;
  } else {
    object.world_ = {object.localPosition(), object.localRotation(), object.localScale()};
  }
  object.world_known_ = true;
  return object.world_;
}

void GameObject::ForgetWorld() {
  LoosenVolume();
  world_known_ = false;
  ++world_changes_;
  // Most objects that move each frame (soldiers) have no child whose world was asked for.
  if (child_world_known_) ForgetChildrenWorld();
}

void GameObject::ForgetChildrenWorld() {
  child_world_known_ = false;
  // A child whose world is not known has none known below it either, since WorldOf keeps every
  // ancestor's on the way, so its whole branch can be passed over.
  for (auto& child : children_)
    if (child->world_known_) child->ForgetWorld();
}

namespace {

// 1/s per axis, with a zero scale collapsing that axis instead of dividing by zero.
Vec3 InverseScale(Vec3 s) {
  auto inv = [](float v) { return v == 0 ? 0.0f : 1.0f / v; };
  return {inv(s.x), inv(s.y), inv(s.z)};
}

// The name before the first '/', and the rest after it.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
  // "a/b/c" gives "a" and "b/c". "a/" gives "a" and an empty rest, so Find treats it like "a";
  // "/a" gives an empty first name, for which Find returns null.
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

WorldTransform WorldTransform::Child(const GameObject& child) const {
  return {TransformPoint(child.localPosition()), rotation * child.localRotation(), Vec3::Scale(scale, child.localScale())};
}

WorldInverse WorldTransform::Inverse() const { return {position, rotation.Inverse(), InverseScale(scale)}; }

void GameObject::SetLocalPositionAndWorkOutWorld(Vec3 p) {
  local_position_ = p;
  Moved();
  WorldOf(*this);
}

WorldTransform GameObject::worldTransform() const { return WorldOf(*this); }

// When the object's own world is not known, only the parent's is worked out and kept; the object's
// stays unknown and its rotation is not composed. Both outputs are written even when the result is
// false, which tells of a rotation that is not finite.
bool GameObject::PositionAndScale(Vec3& position, Vec3& scale) const {
  if (world_known_ || !parent_) {
    const WorldTransform& world = world_known_ ? world_ : WorldOf(*this);
    position = world.position;
    scale = world.scale;
    return Finite(world.rotation);
  }
  const WorldTransform up = WorldOf(*parent_);
  position = up.TransformPoint(local_position_);
  scale = Vec3::Scale(up.scale, local_scale_);
  return Finite(up.rotation) && Finite(local_rotation_);
}

void* GameObject::operator new(size_t, Scene& scene) { return scene.objects_.Take(); }

void GameObject::operator delete(void* block, Scene& scene) { scene.objects_.Give(block); }

void GameObject::operator delete(GameObject* object, std::destroying_delete_t) {
  // Read before the destructor runs, as the object's fields are gone after it.
  Scene& scene = *object->scene_;
  object->~GameObject();
  scene.objects_.Give(object);
}

void* GameObject::TakeComponentBlock(int sizeClass, size_t size) {
  return sizeClass ? scene_->components_.Take(sizeClass) : ::operator new(size);
}

void GameObject::GiveComponentBlock(int sizeClass, void* block) {
  if (sizeClass)
    scene_->components_.Give(sizeClass, block);
  else
    ::operator delete(block);
}

GameObject::GameObject(Scene& scene, std::string name, uint64_t id) : scene_(&scene), name_(std::move(name)), id_(id) {}

GameObject::~GameObject() { *alive_ = false; }

bool GameObject::activeInHierarchy() const {
  if (!active_known_) {
    // An object that is itself inactive never asks its parent, so it can be known while the parent
    // is not. Its answer is false whatever happens above, which is why a change at an unknown
    // parent need not reach it.
    active_in_hierarchy_ = active_ && (!parent_ || parent_->activeInHierarchy());
    active_known_ = true;
  }
  return active_in_hierarchy_;
}

void GameObject::ForgetActivity() {
  LoosenVolume();
  active_known_ = false;
  for (auto& child : children_)
    if (child->active_known_) child->ForgetActivity();
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (active_known_) ForgetActivity();
}

Vec3 GameObject::position() const { return WorldOf(*this).position; }

void GameObject::SetPosition(Vec3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vec3 GameObject::lossyScale() const { return WorldOf(*this).scale; }

Quat GameObject::rotation() const { return WorldOf(*this).rotation; }

Vec3 GameObject::TransformPoint(Vec3 local) const { return WorldOf(*this).TransformPoint(local); }

Vec3 GameObject::InverseTransformPoint(Vec3 world) const { return WorldOf(*this).InverseTransformPoint(world); }

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  GameObject& target = parent ? *parent : scene_->root();
  // The root stays the root, objects stay in their scene, and the tree stays a tree.
  // Gone objects neither move nor take children.
  if (!parent_ || &target.scene() != scene_ || target.IsChildOf(*this)) return;
  if (!*alive_ || !*target.alive_) return;
  if (&target == parent_) return;
  // Taken while the old parent still counts; SetPosition turns it into a local position under the
  // new one at the end.
  Vec3 world = position();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  if (it == siblings.end()) return;  // already taken out of the tree (removed at once)
  // Ownership moves out first: erasing the filled pointer would destroy this object in the middle
  // of its own method.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  ++parent_->children_changes_;
  parent_ = &target;
  target.children_.push_back(std::move(self));
  ++target.children_changes_;
  Moved();
  if (active_known_) ForgetActivity();
  if (keepWorldPosition) SetPosition(world);
}

void GameObject::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  if (it == siblings.end() || std::next(it) == siblings.end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  siblings.push_back(std::move(self));
  ++parent_->children_changes_;
}

// An object counts as a child of itself, which also keeps SetParent from hanging one under itself.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

// A copy of the list, so the tree may change while a caller walks it. Unlike in Find, children
// marked for removal are included.
std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

// Objects marked for removal are skipped: a board rebuilt in the frame it was cleared
// must find its new objects, not the old ones still waiting to go.
GameObject* GameObject::Find(std::string_view path) const {
  auto [first, rest] = SplitFirst(path);
  if (first.empty()) return nullptr;
  for (auto& c : children_) {
    if (c->destroying_ || c->name_ != first) continue;
    if (rest.empty()) return c.get();
    // Siblings may share a name: when the rest is not found under this one, the next match is
    // tried.
    if (GameObject* found = c->Find(rest)) return found;
  }
  return nullptr;
}

// Goes depth first: a match deep under an earlier child wins over a direct child further on.
GameObject* GameObject::FindDeep(std::string_view name) const {
  for (auto& c : children_) {
    if (c->destroying_) continue;
    if (c->name_ == name) return c.get();
    if (GameObject* found = c->FindDeep(name)) return found;
  }
  return nullptr;
}

GameObject& GameObject::CreateChild(std::string name) { return scene_->CreateObject(std::move(name), this); }

void GameObject::Attach(std::unique_ptr<Component> component, bool updates, bool starts) {
  Component& c = *component;
  c.object_ = this;
  c.updates_ = updates;
  c.started_ = !starts;
  components_.push_back(std::move(component));
  if (!*alive_) {
    // Attached to an object that is already gone: it never joins the scene.
    c.removing_ = c.destroyed_ = c.gone_ = true;
    *c.alive_ = false;
    return;
  }
  scene_->Register(c);
  // The component still gets its Awake, but already counts as removing, so isActiveAndEnabled is
  // false from the start.
  if (destroying_) c.removing_ = true;
  c.Awake();
}

// Only switches the component off and queues it; it stays in the object's list for now. The
// removing mark makes a second call return early, so the queue gets it from here once.
void GameObject::Detach(Component& component) {
  if (component.object_ != this || component.removing_) return;
  component.enabled_ = false;
  component.removing_ = true;
  LoosenVolume();
  scene_->pending_component_removal_.push_back(&component);
}

}  // namespace engine
