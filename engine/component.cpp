#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sequence_runner.h"

namespace engine {

Component::~Component() { *alive_ = false; }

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
