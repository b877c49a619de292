#include "engine/scene.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/prefetch.h"
#include "engine/resources.h"
#include "engine/sequence_runner.h"
#include "engine/triggers.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace engine {

Scene::Scene()
    : input_(std::make_unique<Input>()),
      tweens_(std::make_unique<Tweens>()),
      triggers_(std::make_unique<Triggers>()),
      ui_(std::make_unique<Ui>(*this)),
      resources_(std::make_unique<Resources>()),
      sequences_(std::make_unique<SequenceRunner>()) {
  root_.reset(new (*this) GameObject(*this, "", next_object_id_++));  // after the id counter is set
  for (auto [name, number] : {std::pair{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}})
    RegisterLayer(name, number);
}

// Every component hears OnDestroy while the whole tree and every system still exist;
// only then are the sequences and the objects freed.
Scene::~Scene() {
  SceneActivation active(*this);  // the components' OnDestroy still reach the scene's state
  MarkRemoval(*root_);
  RunOnDestroy(*root_);
  Unregister(*root_);
  sequences_.reset();
  graveyard_.clear();
  root_.reset();
}

GameObject* Scene::Find(std::string_view path) const { return root_->Find(path); }

GameObject* Scene::FindDeep(std::string_view name) const { return root_->FindDeep(name); }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  if (parent && parent->scene_ != this) return parent->scene_->CreateObject(std::move(name), parent);
  GameObject& owner = parent ? *parent : *root_;
  owner.children_.push_back(std::unique_ptr<GameObject>(new (*this) GameObject(*this, std::move(name), next_object_id_++)));
  ++owner.children_changes_;
  GameObject& object = *owner.children_.back();
  object.parent_ = &owner;
  // A child of a gone object is gone from the start; one of a dying object dies with it.
  if (!*owner.alive_) *object.alive_ = false;
  if (owner.destroying_) MarkRemoval(object);
  return object;
}

void Scene::RegisterTemplate(std::string path, TemplateBuilder builder) {
  templates_.insert_or_assign(std::move(path), std::move(builder));
}

bool Scene::HasTemplate(std::string_view path) const { return templates_.find(path) != templates_.end(); }

GameObject* Scene::Instantiate(std::string_view path, GameObject* parent) {
  auto it = templates_.find(path);
  if (it == templates_.end()) return nullptr;
  // A copy: the builder may register templates (even this one) while it runs.
  TemplateBuilder builder = it->second;
  size_t slash = path.rfind('/');
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  GameObject& object = CreateObject(std::move(name), parent);
  builder(object);
  return &object;
}

void Scene::Destroy(GameObject& object) {
  if (&object == root_.get() || object.scene_ != this || object.destroying_ || !*object.alive_) return;
  MarkRemoval(object);
}

void Scene::DestroyImmediate(GameObject& object) {
  if (&object == root_.get() || object.scene_ != this || !*object.alive_) return;
  MarkRemoval(object);
  RemoveNow(object);
}

int Scene::LayerNumber(std::string_view name) const {
  auto it = layers_.find(name);
  return it == layers_.end() ? -1 : it->second;
}

void Scene::RegisterLayer(std::string name, int number) { layers_.insert_or_assign(std::move(name), number); }

void Scene::Register(Component& component) {
  component.creation_index_ = next_component_index_++;
  if (component.inPass()) ordered_.push_back(&component);
}

// Every object of the subtree is queued, so a child moved out from under a dying parent
// before the frame ends still goes.
void Scene::MarkRemoval(GameObject& object) {
  if (!object.destroying_) pending_destroy_.push_back(&object);
  object.destroying_ = true;
  object.LoosenVolume();
  for (auto& c : object.components_) c->removing_ = true;
  for (auto& child : object.children_) MarkRemoval(*child);
}

// OnDestroy once per component. Callbacks may add components or children, or remove
// objects of this subtree at once, so both lists are walked until nothing new turns up.
void Scene::RunOnDestroy(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroyed_) continue;
    c.destroyed_ = c.removing_ = true;
    c.OnDestroy();
  }
  for (size_t seen = 0; seen != object.children_.size();) {
    seen = object.children_.size();
    for (GameObject* child : object.children()) RunOnDestroy(*child);
  }
}

void Scene::Unregister(GameObject& object) {
  auto markGone = [](GameObject& o, auto& self) -> void {
    *o.alive_ = false;
    for (auto& c : o.components_) {
      *c->alive_ = false;
      c->gone_ = true;
    }
    for (auto& child : o.children_) self(*child, self);
  };
  markGone(object, markGone);
  order_has_dead_ = true;
  CompactOrder();  // once per removed subtree, not per object
}

// Takes a marked object out of the tree now; its memory waits in the graveyard until the
// frame's removals are done, so raw pointers held by a running loop stay valid.
void Scene::RemoveNow(GameObject& object) {
  RunOnDestroy(object);
  Unregister(object);
  auto& siblings = object.parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &object; });
  if (it == siblings.end()) return;  // a callback already took it out
  graveyard_.push_back(std::move(*it));
  siblings.erase(it);
  ++object.parent_->children_changes_;
}

void Scene::CompactOrder() {
  if (!order_has_dead_ || defer_compaction_) return;
  std::erase_if(ordered_, [](Component* c) { return !c->inPass() || c->gone_; });
  order_has_dead_ = false;
}

void Scene::UpdateComponents(float dt) {
  bool outer = std::exchange(defer_compaction_, true);
  // By index over the count at the start: components added during the pass wait for the
  // next frame, and removed ones stay in place (flagged) until the pass ends.
  for (size_t i = 0, n = ordered_.size(); i < n; ++i) {
    // Components lie all over the heap: ask for the ones a few steps ahead early, so
    // their loads overlap instead of waiting one after the other.
    // Two steps: the component well ahead, then the object of one whose fields are in by now.
    if (i + 2 * kPrefetchAhead < n) PrefetchLines(ordered_[i + 2 * kPrefetchAhead], 3);
    if (i + kPrefetchAhead < n) PrefetchLines(ordered_[i + kPrefetchAhead]->object_, 2);
    Component& c = *ordered_[i];
    if (!c.isActiveAndEnabled()) continue;
    if (!c.started_) {
      c.started_ = true;
      c.Start();
      if (!c.updates_) {
        // Started and nothing more to do each frame: leaves the pass.
        order_has_dead_ = true;
        continue;
      }
      if (!c.isActiveAndEnabled()) continue;
    }
    c.Update(dt);
  }
  defer_compaction_ = outer;
  CompactOrder();
}

void Scene::UpdateComponentsPaused() {
  bool outer = std::exchange(defer_compaction_, true);
  for (size_t i = 0, n = ordered_.size(); i < n; ++i) {
    Component& c = *ordered_[i];
    if (c.started_ && c.isActiveAndEnabled()) c.PausedUpdate();
  }
  defer_compaction_ = outer;
  CompactOrder();
}

void Scene::FinishRemovals() {
  bool outer = std::exchange(defer_compaction_, true);
  std::vector<std::unique_ptr<Component>> removed;
  // OnDestroy callbacks may queue more removals; go on until none are left.
  while (!pending_component_removal_.empty() || !pending_destroy_.empty()) {
    for (Component* c : std::exchange(pending_component_removal_, {})) {
      if (c->destroyed_) continue;  // went with its object
      c->destroyed_ = true;
      c->OnDestroy();
      *c->alive_ = false;
      c->gone_ = true;
      order_has_dead_ = true;
      auto& list = c->object_->components_;
      auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
      if (it == list.end()) continue;
      removed.push_back(std::move(*it));
      list.erase(it);
    }
    for (GameObject* object : std::exchange(pending_destroy_, {}))
      if (*object->alive_) RemoveNow(*object);
  }
  defer_compaction_ = outer;
  CompactOrder();
  removed.clear();
  graveyard_.clear();
}

void Scene::AdvanceClock(float dt) {
  ++frame_count_;
  time_ += dt;
}

}  // namespace engine
