#pragma once
// The scene: the object tree, templates, and the per-frame systems that act on it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/block_pool.h"
#include "engine/event_hub.h"
#include "engine/play_speed.h"
#include "engine/text_size.h"
#include "engine/send_share.h"
#include "engine/game_object.h"

namespace engine {

class Input;
class Tweens;
class Triggers;
class Camera;
class Ui;
class Resources;
class SequenceRunner;

// What the game hangs on a scene (its battle): current on the thread while the scene runs.
class SceneState {
 public:
  virtual ~SceneState() = default;
  virtual void Enter() = 0;  // nests; every Enter has its Leave
  virtual void Leave() = 0;
};

struct ScreenSize {
  int width = 1080;
  int height = 1920;
};

class Scene {
 public:
  Scene();
  // Every component still in the tree hears OnDestroy, while the whole tree and the
  // systems still exist; then all is freed.
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The invisible root; every object hangs below it.
  GameObject& root() { return *root_; }
  // A path of names from the root ("Canvas/StartPanel/Play"); nullptr when absent.
  GameObject* Find(std::string_view path) const;
  // First object of that name anywhere in the tree.
  GameObject* FindDeep(std::string_view name) const;
  // A new empty object under `parent` (the root when nullptr).
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

  // Templates ("Prefabs/Fort/our"): a builder fills a fresh object (children, components).
  using TemplateBuilder = std::function<void(GameObject&)>;
  void RegisterTemplate(std::string path, TemplateBuilder builder);
  bool HasTemplate(std::string_view path) const;
  // Builds a new object from the template under `parent` (the root when nullptr).
  // The object is named after the last part of the path. nullptr for an unknown path.
  GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

  // Marks the object and everything below it for removal at the end of the frame:
  // it stays readable until then, but its components get no more updates or contacts.
  void Destroy(GameObject& object);
  // Removes at once: handles go empty, OnDestroy runs, the object leaves its parent.
  // Memory is released at the end of the frame, so pointers held by a running
  // loop stay valid until then.
  void DestroyImmediate(GameObject& object);

  // Layer names: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5,
  // and others registered by the game. -1 for an unknown name.
  int LayerNumber(std::string_view name) const;
  void RegisterLayer(std::string name, int number);

  ScreenSize screen() const { return screen_; }
  void SetScreen(ScreenSize size) { screen_ = size; }
  Camera* mainCamera() const { return main_camera_; }
  void SetMainCamera(Camera* camera) { main_camera_ = camera; }

  // The scene owns its state from here on; it outlives every component of the tree.
  void SetState(std::unique_ptr<SceneState> state) { state_ = std::move(state); }
  SceneState* state() const { return state_.get(); }

  Input& input() { return *input_; }
  Tweens& tweens() { return *tweens_; }
  Triggers& triggers() { return *triggers_; }
  Ui& ui() { return *ui_; }
  Resources& resources() { return *resources_; }
  SequenceRunner& sequences() { return *sequences_; }
  // What happens on this scene's board, for whoever listens (see EventHub).
  EventHub& events() { return events_; }
  PlaySpeed& playSpeed() { return play_speed_; }
  TextSize& textSize() { return text_size_; }
  SendShare& sendShare() { return send_share_; }

  // Frame counter and summed frame time since the scene was made (advanced by FrameLoop).
  uint64_t frameCount() const { return frame_count_; }
  double time() const { return time_; }

  // Frame stages, run in this order by FrameLoop::Step.
  void UpdateComponents(float dt);
  // The pass of a frame in which time stands still: PausedUpdate of every started component.
  void UpdateComponentsPaused();
  void FinishRemovals();
  void AdvanceClock(float dt);

  // The components of the update pass in creation order: live ones with an Update of
  // their own, or a Start still to run.
  const std::vector<Component*>& componentsInOrder() const { return ordered_; }

 private:
  friend class GameObject;
  void Register(Component& component);
  void MarkRemoval(GameObject& object);
  void RunOnDestroy(GameObject& object);
  void Unregister(GameObject& object);
  void RemoveNow(GameObject& object);
  void CompactOrder();

  // Declared first: the tree's memory.
  BlockPool objects_{sizeof(GameObject), alignof(GameObject)};
  BlockPools components_;
  std::unique_ptr<SceneState> state_;  // freed after the tree
  std::unique_ptr<GameObject> root_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::map<std::string, int, std::less<>> layers_;
  std::vector<Component*> ordered_;
  std::vector<GameObject*> pending_destroy_;
  std::vector<Component*> pending_component_removal_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  bool defer_compaction_ = false;  // a pass walks ordered_ by index: keep removed entries in place
  bool order_has_dead_ = false;    // ordered_ holds components that were removed or left the pass
  uint64_t next_object_id_ = 1;
  uint64_t next_component_index_ = 1;
  uint64_t frame_count_ = 0;
  PlaySpeed play_speed_;
  TextSize text_size_;
  SendShare send_share_;
  double time_ = 0;
  ScreenSize screen_;
  Camera* main_camera_ = nullptr;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Triggers> triggers_;
  std::unique_ptr<Ui> ui_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<SequenceRunner> sequences_;
  EventHub events_;
};

// Makes the scene's state current on this thread for its lifetime.
class SceneActivation {
 public:
  explicit SceneActivation(Scene& scene) : state_(scene.state()) {
    if (state_) state_->Enter();
  }
  ~SceneActivation() {
    if (state_) state_->Leave();
  }
  SceneActivation(const SceneActivation&) = delete;
  SceneActivation& operator=(const SceneActivation&) = delete;

 private:
  SceneState* state_;
};

}  // namespace engine
