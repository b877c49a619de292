#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sequence_runner.h"

namespace engine {

Component::~Component() { *alive_ = false; }

// Its object is still there: a component goes before its object's memory does.
void Component::operator delete(Component* component, std::destroying_delete_t) {
  const int sizeClass = component->block_class_;
  GameObject* object = component->object_;
  component->~Component();
  if (sizeClass)
    object->GiveComponentBlock(sizeClass, component);
  else
    ::operator delete(component);  // plain memory, perhaps of one never attached
}

Scene& Component::scene() const { return object_->scene(); }

void Component::set_enabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (object_) object_->LoosenVolume();  // a switched collider is worked out again
}

bool Component::isActiveAndEnabled() const {
  // Every component that is gone is also removing, so the liveness needs no look.
  return enabled_ && !removing_ && object_->activeInHierarchy();
}

void Component::StartSequence(Sequence sequence) { scene().sequences().Start(*this, std::move(sequence)); }

void Component::StopAllSequences() { scene().sequences().StopAll(*this); }

}  // namespace engine
