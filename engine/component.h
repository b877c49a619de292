#pragma once
// Behaviour attached to a game object: start, per-frame update, contacts, destroy hooks.
#include <cstdint>
#include <new>

#include "engine/handle.h"
#include "engine/sequence.h"

namespace engine {

class GameObject;
class Scene;

// One per component type: its address tells the type apart without asking the run-time
// type information (whose comparisons read the types' names).
template <class T>
inline constexpr char kComponentKind = 0;

class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Called once right after the component is attached (its object is complete by then
  // only when attached by a template builder after the children were made).
  virtual void Awake() {}
  // Called once before the first Update the component receives.
  virtual void Start() {}
  // Once per frame while the component is enabled and its object active in the hierarchy.
  virtual void Update(float /*dt*/) {}
  // Once per frame while the battle's time stands still (FrameLoop::StepPaused): what may
  // go on meanwhile, such as the player's aiming.
  virtual void PausedUpdate() {}
  // Contacts between trigger volumes (see Collider); `other` is the object touched.
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  virtual void OnTriggerExit(GameObject& /*other*/) {}
  // Called once when the component or its object is removed.
  virtual void OnDestroy() {}

  GameObject& gameObject() const { return *object_; }
  Scene& scene() const;
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  // Enabled, object active in the hierarchy, and not being removed.
  bool isActiveAndEnabled() const;
  bool removing() const { return removing_; }

  // Starts a timed sequence owned by this component. Its body runs at once up to the
  // first co_await; it pauses while the component is not active and enabled and is
  // destroyed with the component.
  void StartSequence(Sequence sequence);
  // Ends every sequence this component started.
  void StopAllSequences();

  template <class T>
  Handle<T> handle() { return Handle<T>(static_cast<T*>(this), alive_); }
  const Liveness& liveness() const { return alive_; }
  uint64_t creationIndex() const { return creation_index_; }

  // Components made by GameObject::AddComponent live in their scene's blocks.
  static void operator delete(Component* component, std::destroying_delete_t);

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Scene;
  // Listed for the update pass: something still to run each frame, or a Start to come.
  bool inPass() const { return updates_ || !started_; }

  GameObject* object_ = nullptr;
  const void* kind_ = nullptr;  // &kComponentKind of the type it was made as
  bool enabled_ = true;
  bool started_ = false;   // Start has run, or there is none to run
  bool updates_ = true;    // has an Update of its own
  bool removing_ = false;
  bool destroyed_ = false;  // OnDestroy has run (or never will: attached to a gone object)
  bool gone_ = false;       // its liveness is cleared (a pass reads it here, not through the liveness)
  uint8_t block_class_ = 0;  // its scene's pool of blocks (BlockPools::ClassOf), 0: plain memory
  uint64_t creation_index_ = 0;
  Liveness alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
